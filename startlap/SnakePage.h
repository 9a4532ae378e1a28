#pragma once
#include "OptionsPage.h"

class QButtonGroup;

// The "Kígyó" page: the snake game's speed, the key the game itself reads and writes.
class SnakePage : public OptionsPage
{
    Q_OBJECT
public:
    explicit SnakePage(QWidget *parent = nullptr);
    void load(const Settings &settings) override;
    void save(Settings &settings) const override;

    QButtonGroup *KigSpeedGroup;
};

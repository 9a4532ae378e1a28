#pragma once
#include "OptionsPage.h"

class QButtonGroup;

// "Puzzle": the sliding number puzzle's level, key Size of PuzzleOptions.
class PuzzlePage : public OptionsPage
{
    Q_OBJECT
public:
    explicit PuzzlePage(QWidget *parent = nullptr);
    void load(const Settings &settings) override;
    void save(Settings &settings) const override;

    QButtonGroup *puzSkillGroup;
};

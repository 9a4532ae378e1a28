#pragma once
#include <QWidget>

#include "app/Settings.h"

class QCheckBox;
class TjanColorButton;

// The splash launcher "Korimbo - Indító képernyő": a picture that starts the main menu when
// clicked, and a check box that switches the splash off for later starts.
class TStartlap : public QWidget
{
    Q_OBJECT
public:
    explicit TStartlap(QWidget *parent = nullptr);

    // Reads the settings and either shows the splash (false) or, when it is switched off, starts
    // the main menu and closes at once without showing anything (true).
    bool start();

    // The same decision before any window exists: with the splash switched off, starts the main
    // menu, keeps the setting off and answers true; otherwise answers false and does nothing.
    // Needs no display, so the launcher hands over without connecting to one.
    static bool handOverAtOnce();

    QCheckBox *checkBox() const { return m_checkBox; }
    TjanColorButton *pictureButton() const { return m_picture; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void startMainMenu();

    Settings m_settings;
    TjanColorButton *m_picture;
    QCheckBox *m_checkBox;
};

/*
 * Runs the splash launcher window: a picture button filling the window and a check box over its
 * lower left. The "Splash" setting in section MainOptions decides everything: start and
 * handOverAtOnce read it, and closeEvent writes the check box back on every close. Clicking the
 * picture starts the main menu and closes, and that close saves the choice too.
 */
#include "StartlapForm.h"

#include "widgets/ColorButton.h"
#include "app/Music.h"
#include "app/Program.h"
#include "SplashPicture.h"
#include "app/WindowLook.h"

#include <QCheckBox>
#include <QCloseEvent>

namespace {
// The settings section shared by every read and write of "Splash" and "Music" here.
const QString kMain = QStringLiteral("MainOptions");
}

TStartlap::TStartlap(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Korimbo - Indító képernyő"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    m_picture = new TjanColorButton(this);
    m_picture->setObjectName(QStringLiteral("janColorButton1"));
    m_picture->setGeometry(0, 0, 494, 295);
    m_picture->setToolTip(QStringLiteral("Kattintson a képre a főmenü indításához!"));
    connect(m_picture, &TjanColorButton::clicked, this, &TStartlap::startMainMenu);

    m_checkBox = new QCheckBox(QStringLiteral("Ez a képernyő jelenjen meg minden indításkor"), this);
    m_checkBox->setObjectName(QStringLiteral("CheckBox1"));
    m_checkBox->setGeometry(8, 272, 289, 17);
    m_checkBox->setAutoFillBackground(true);
    QPalette pal = m_checkBox->palette();
    pal.setColor(QPalette::Window, colorFromInt(15790320));
    m_checkBox->setPalette(pal);
    // Only a default until start reads the stored setting.
    m_checkBox->setChecked(true);

    setupFixedWindow(this, 494, 295);
}

bool TStartlap::handOverAtOnce()
{
    Settings settings;
    // A missing setting counts as on and nothing is written, so no settings file is created on
    // this path.
    if (settings.readBool(kMain, QStringLiteral("Splash"), true))
        return false;
    StartSibling(QStringLiteral("startlap.exe"));
    // Writes the off value back explicitly, so it is stored as "0" even when it was read another
    // way.
    settings.writeBool(kMain, QStringLiteral("Splash"), false);
    return true;
}

bool TStartlap::start()
{
    m_checkBox->setChecked(m_settings.readBool(kMain, QStringLiteral("Splash"), true));
    // Closing through startMainMenu runs closeEvent, which stores the unchecked state, so the
    // splash stays off.
    if (!m_checkBox->isChecked()) {
        startMainMenu();
        return true;
    }
    m_picture->setFace(splashPicture());
    show();
    const bool music = m_settings.readBool(kMain, QStringLiteral("Music"), false);
    // Music is switched only on the path where the splash is shown.
    ApplyMusic(music && m_checkBox->isChecked());
    return false;
}

void TStartlap::startMainMenu()
{
    StartSibling(QStringLiteral("startlap.exe"));
    // The close box reaches closeEvent directly and starts nothing; only this path starts the main
    // menu.
    close();
}

void TStartlap::closeEvent(QCloseEvent *event)
{
    // Persists the box on every kind of close, so unticking it and then clicking the picture turns
    // the splash off for later starts.
    m_settings.writeBool(kMain, QStringLiteral("Splash"), m_checkBox->isChecked());
    QWidget::closeEvent(event);
}

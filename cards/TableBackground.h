#pragma once
#include <QColor>
#include <QImage>
#include <QString>

#include <functional>

enum TFillDirection { drLeftRight, drRightLeft, drUpDown, drDownUp };

// The colour ramp a card table can paint instead of a plain colour: 256 bands from the start
// colour, each channel that changes running from 0 to 255.
class TBackdrop
{
public:
    bool ChangeRColour() const { return m_change[0]; }
    bool ChangeGColour() const { return m_change[1]; }
    bool ChangeBColour() const { return m_change[2]; }
    TFillDirection Direction() const { return m_direction; }
    int StartR() const { return m_start[0]; }
    int StartG() const { return m_start[1]; }
    int StartB() const { return m_start[2]; }
    bool Enabled() const { return m_enabled; }

    void SetChangeRColour(bool on) { setChange(0, on); }
    void SetChangeGColour(bool on) { setChange(1, on); }
    void SetChangeBColour(bool on) { setChange(2, on); }
    void SetDirection(TFillDirection direction);
    void SetStartR(int value) { setStart(0, value); }
    void SetStartG(int value) { setStart(1, value); }
    void SetStartB(int value) { setStart(2, value); }
    // Switching on repaints; switching off waits for the next background.
    void SetEnabled(bool on);

    // Paints the ramp over the whole picture.
    void Paint(QImage &picture) const;

    // Called whenever a setting changes (Enabled only when switched on).
    std::function<void()> RefreshEvent;

private:
    void setChange(int channel, bool on);
    void setStart(int channel, int value);
    void refresh() const
    {
        if (RefreshEvent)
            RefreshEvent();
    }

    bool m_change[3] = {true, true, true};
    int m_start[3] = {0, 0, 0};
    TFillDirection m_direction = drLeftRight;
    bool m_enabled = false;
};

// What a card table shows under its markers and cards: a plain colour, the backdrop's ramp, or a
// picture stretched or tiled over the table. It paints into the table's back buffer and knows
// nothing of cards; the table draws its markers and cards again over what it paints.
class TTableBackground
{
public:
    enum class JpegPerformance { BestQuality, BestSpeed };

    QColor Color = QColor(192, 192, 192);   // when neither ramp nor picture
    bool Stretch = false;                   // stretch the picture; otherwise tile it from (0, 0)
    JpegPerformance Jpeg = JpegPerformance::BestQuality;
    TBackdrop Backdrop;

    // The picture's file name, or "None" while the colour or the ramp is shown.
    const QString &PictureName() const { return m_pictureName; }

    // Fills the buffer with the ramp when the backdrop is on, else with the colour; any picture
    // is let go.
    void PaintColour(QImage &buffer);
    // Paints the picture over the buffer, reading the file only when it is another one than the
    // picture in use. The picture replaces the ramp (the backdrop is switched off). False, with
    // nothing painted, when the file is missing or cannot be read.
    bool PaintPicture(QImage &buffer, const QString &fileName);

private:
    QString m_pictureName = QStringLiteral("None");
    QImage m_picture;   // the decoded picture
};

#pragma once
#include <QImage>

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

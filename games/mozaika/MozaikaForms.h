#pragma once
#include <QDialog>
#include <QImage>
#include <QStringList>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Idő": a small tool window beside the main window with the elapsed seconds. The player cannot
// close it; the main window hides it when it closes.
class TTimeForm : public QWidget
{
    Q_OBJECT
public:
    explicit TTimeForm(QWidget *parent);
    QLabel *TimeLabel;
    void allowClose() { m_closable = true; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_closable = false;
};

// "Kirakandó kép": the target picture stretched to a 197 x 163 tool window.
class TShowImage : public QWidget
{
    Q_OBJECT
public:
    explicit TShowImage(QWidget *parent);
    void setPicture(const QImage &picture);
    QImage picture() const { return m_picture; }

signals:
    void closedByPlayer();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QImage m_picture;
};

// "Korimbo - Képkirakó - Új játék": the picture list, its preview and the player's pictures.
class TNewGame : public QDialog
{
    Q_OBJECT
public:
    explicit TNewGame(QWidget *parent);

    QListWidget *ListBox;
    QLabel *Preview;
    QPushButton *AddButton;
    QPushButton *DeleteButton;
    QPushButton *DeleteAllButton;
    QPushButton *OkButton;
    QPushButton *CancelButton;

    QStringList images() const;
    void setImages(const QStringList &images);
    // Selects and previews an entry (nothing for an index outside the list). False when the
    // entry's file cannot be read; with `reportFailure` the player is told so.
    bool selectEntry(int row, bool reportFailure);
    QImage previewImage() const { return m_preview; }
    // The file of the selected entry.
    QString selectedFile() const;

    // The picture-open dialog; tests answer it themselves.
    std::function<QStringList(QWidget *parent)> chooseFiles;
    // OK on a picture that can start: the chosen entry's position and file.
    std::function<bool(int row, const QString &file)> onStart;

    void addPictures();
    void deleteSelected();
    void deleteAllCustom();
    void okClicked();

private:
    void showPreview(const QImage &picture);
    // Reads the current entry's picture into the preview (an empty preview without one).
    void previewCurrent();

    QImage m_preview;
    QString m_previewError;
};

// "Korimbo - Képkirakó - Tábla mérete": the board size of a player's picture and the colour of
// its gap piece.
class TBoardSize : public QDialog
{
    Q_OBJECT
public:
    explicit TBoardSize(QWidget *parent);
    QListWidget *SizeList;
    QPushButton *FillColorButton;
    QPushButton *OkButton;
    QPushButton *CancelButton;

    int sizeIndex() const;
    void setSizeIndex(int index);
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &color) { m_fill = color; }

    // The picture with its bottom-right piece area (from width - width div n and height -
    // height div n to the edges) painted in the fill colour.
    static QImage withFilledGap(const QImage &picture, int n, const QColor &fill);

private:
    QColor m_fill = Qt::black;
};

namespace mozaika {

// "Korimbo - Képkirakó - Opciók".
class TOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TOptions(QWidget *parent);
    QCheckBox *ShowImageCheckBox;
    QCheckBox *ShowGridCheckBox;
    QPushButton *GridColorButton;
    QPushButton *OkButton;
};

} // namespace mozaika

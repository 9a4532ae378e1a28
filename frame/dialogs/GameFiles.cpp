#include "dialogs/GameFiles.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>

namespace {

QString askFile(QWidget *parent, const GameFileDialog &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.caption, request.directory, request.filter);
    // The same dialog on every desktop, and the one that Qt's Hungarian translation covers.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString askFileToSave(QWidget *parent, const GameFileDialog &dialog)
{
    return askFile(parent, dialog, QFileDialog::AcceptSave);
}

QString askFileToOpen(QWidget *parent, const GameFileDialog &dialog)
{
    return askFile(parent, dialog, QFileDialog::AcceptOpen);
}

bool writeGameFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows here rather than vanishing in a flush.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    file.cancelWriting();
    return false;
}

std::optional<QByteArray> readGameFile(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte past the limit tells a file that is too large from one that just fits.
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit)
        return std::nullopt;
    return bytes;
}

void chooseColour(QWidget *parent, const QColor &current, const std::function<void(const QColor &)> &apply)
{
    QColorDialog dialog(current, parent);
    if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid())
        apply(dialog.selectedColor());
}

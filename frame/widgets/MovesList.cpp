/*
 * Builds the moves tool window: titles it, fills it margin-free with a list in an 11-pixel
 * monospace font, and fixes its size.
 */
#include "MovesList.h"

#include <QFont>
#include <QListWidget>
#include <QVBoxLayout>

QListWidget *setupMovesList(QWidget *window, int width)
{
    window->setWindowTitle(QStringLiteral("Lépések"));
    auto *list = new QListWidget(window);
    list->setObjectName(QStringLiteral("ListBox1"));
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    // The style hint lets Qt fall back to another monospace font when that family is missing.
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(11);
    list->setFont(mono);
    window->setFixedSize(width, 216);
    return list;
}

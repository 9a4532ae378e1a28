// How much a drag costs: one frame is the mouse move handled by the table (the card and its
// shadow taken off, the drop highlight updated, both drawn again at the new place) and the
// repaint of what changed. At 60 frames per second a frame may use 1.67 ms of a core for the
// drag to stay under 10 % of it; the counters say how much it uses and how much of the table a
// frame repaints.
#include "CardTable.h"
#include "app/Program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// Sums the area of every repaint the table receives.
class PaintCounter : public QObject
{
public:
    qint64 pixels = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                pixels += qint64(r.width()) * r.height();
            ++paints;
        }
        return false;
    }
};

void sendMouse(QWidget *to, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

// The solitaire's layout: the pile at (15, 15), seven piles 102 pixels apart, fanned, all
// drop points set, every card draggable.
struct FullTable
{
    QWidget window;
    TCardTable *table;
    FullTable()
    {
        window.resize(711, 680);
        window.show();
        table = new TCardTable(&window);
        table->SetAlignClient(true);
        table->SetAnimationFrameInterval(0);
        table->SetDragAndDrop(true);
        table->SetLiftOffset(true);
        table->CardDeck().Shuffle();
        TDropPoints points;
        for (int pile = 0; pile < 7; ++pile) {
            points.append(QPoint(15 + 102 * pile, 140));
            for (int i = 0; i <= pile; ++i) {
                TCard *card = table->DealCard();
                card->FaceUp = i == pile;
                table->PlaceCard(card, 15 + 102 * pile, 140 + 20 * i);
            }
        }
        for (int f = 0; f < 4; ++f)
            points.append(QPoint(321 + 102 * f, 15));
        table->PlaceDeck(15, 15);
        table->SetDropPoints(points);
        table->show();
        QApplication::processEvents();
    }
};

void dragAcrossFullTable(benchmark::State &state)
{
    FullTable full;
    PaintCounter counter;
    full.table->installEventFilter(&counter);
    const QPoint start(15 + 102 * 6 + 10, 140 + 20 * 6 + 10);   // the last card of the last pile
    sendMouse(full.table, QEvent::MouseButtonPress, start);
    if (!full.table->Dragging()) {
        state.SkipWithError("the drag did not start");
        return;
    }
    QApplication::processEvents();
    counter.pixels = 0;
    counter.paints = 0;
    int step = 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        // Back and forth over every pile and the foundations, 7 pixels a frame.
        const int t = step++ % 180;
        const int x = 20 + (t < 90 ? t : 180 - t) * 7;
        const int y = 100 + (t % 60) * 5;
        sendMouse(full.table, QEvent::MouseMove, QPoint(x, y));
        QApplication::processEvents();
    }
    const double frames = double(state.iterations());
    const double tableArea = double(full.table->width()) * full.table->height();
    const double frameSeconds = clock.nsecsElapsed() / 1e9 / frames;
    state.counters["core_share_at_60fps"] = frameSeconds * 60.0;
    state.counters["repainted_share"] = counter.paints ? double(counter.pixels) / counter.paints / tableArea : 0.0;
    state.counters["paints_per_frame"] = counter.paints / frames;
    full.table->OnCardDropEvent = [&](TCard *, int, int, int, int, int) { full.table->ReturnDraggedCard(); };
    sendMouse(full.table, QEvent::MouseButtonRelease, start);
}
BENCHMARK(dragAcrossFullTable)->Unit(benchmark::kMicrosecond)->UseRealTime();

void moveCardAcrossTable(benchmark::State &state)
{
    FullTable full;
    TCard *card = full.table->DealCard();   // the top of the pile, lying on the table
    card->FaceUp = true;
    bool there = false;
    for (auto _ : state) {
        full.table->MoveCard(card, there ? 15 : 600, there ? 15 : 500);
        there = !there;
    }
}
BENCHMARK(moveCardAcrossTable)->Unit(benchmark::kMicrosecond);

// Reading a whole deck folder: what every program with cards pays at its start.
void loadDeck(benchmark::State &state)
{
    for (auto _ : state) {
        TCardDeck deck;
        benchmark::DoNotOptimize(deck.Cards(1));
    }
}
BENCHMARK(loadDeck)->Unit(benchmark::kMillisecond);

// A new table of the solitaire's size with its flat background.
void newTable(benchmark::State &state)
{
    QWidget window;
    window.resize(711, 680);
    for (auto _ : state) {
        TCardTable table(&window);
        table.SetAlignClient(true);
        table.BackDrop().SetChangeRColour(false);
        table.BackDrop().SetChangeGColour(false);
        table.BackDrop().SetChangeBColour(false);
        table.BackDrop().SetEnabled(true);
        benchmark::DoNotOptimize(table.Buffer().constBits());
    }
}
BENCHMARK(newTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    setProgramFolder(QStringLiteral(KORIMBO_BIN_DIR));
    benchmark::Initialize(&argc, argv);
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const ECardTableError &error) {
        std::fprintf(stderr, "card_table_benchmark: %s\n", qPrintable(error.message()));
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}

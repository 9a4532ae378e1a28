// What an untouched close of the main menu's options dialog costs on a fresh settings file: every
// key of every page is written, and each write is a lock, a read, a rewrite, a sync and a rename
// of korimbo.cfg. The counter `rewrites` says how many times the file was replaced per close.
#include "OptionsForm.h"
#include "CardDeck.h"
#include "app/Program.h"
#include "app/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_OptionsCloseOnFreshFile(benchmark::State &state)
{
    QTemporaryDir folder;
    // The solitaire's page finds the pack's decks beside the "programs", as in the program folder.
    QFile::link(QStringLiteral(KORIMBO_BIN_DIR "/Cardsets"), folder.filePath(QStringLiteral("Cardsets")));
    setProgramFolder(folder.path());
    TCardDeck::setPathQuestion([] { return std::optional<QString>(); });
    Settings settings(folder.filePath(QStringLiteral("korimbo.cfg")));
    TOptions options(settings);
    options.load(false);
    int rewrites = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(settings.path());
        const int before = Settings::replacements();
        state.ResumeTiming();
        options.done(QDialog::Accepted);
        state.PauseTiming();
        rewrites = Settings::replacements() - before;
        state.ResumeTiming();
    }
    state.counters["rewrites"] = rewrites;
}
BENCHMARK(BM_OptionsCloseOnFreshFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

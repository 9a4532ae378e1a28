// The record without its dialogs: which score wins, and the record's way through korimbo.cfg.
#include "SampleRecord.h"

#include "app/Settings.h"
#include "records/RecordModel.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

RecordConfig timesRecord()
{
    RecordConfig c = sampleRecordConfig();
    c.section = QStringLiteral("PuzzleRecords");
    c.emptyScore = QStringLiteral("9999");
    c.order = ScoreOrder::LowerWins;
    c.levels.resize(2);
    c.levels[0].name = QStringLiteral("Könnyű");
    c.levels[0].keySuffix = QStringLiteral("Easy");
    c.levels[1].name = QStringLiteral("Nehéz");
    c.levels[1].keySuffix = QStringLiteral("Hard");
    return c;
}

struct Beat
{
    ScoreOrder order;
    const char *record;
    const char *score;
    bool wins;
};

TEST(RecordModel, WhichScoreWins)
{
    const Beat cases[] = {
        {ScoreOrder::HigherWins, "00000000", "00000001", true},
        {ScoreOrder::HigherWins, "00000100", "00000100", false}, // equal is no record
        {ScoreOrder::HigherWins, "00000100", "00000099", false},
        {ScoreOrder::HigherWins, "00000000", "0000000a", true}, // plain text order, as stored
        {ScoreOrder::LowerWins, "9999", "0120", true},
        {ScoreOrder::LowerWins, "0120", "0120", false},
        {ScoreOrder::LowerWins, "0120", "10000", false}, // by value, whatever the width
        {ScoreOrder::LowerWins, "10000", "9999", true},
        // Times as the sudoku writes them: the hours have no fixed width.
        {ScoreOrder::LowerWins, "99:59:59", "00:12:30", true},
        {ScoreOrder::LowerWins, "00:12:30", "00:12:31", false},
        {ScoreOrder::LowerWins, "99:59:59", "9:00:05", true},
        {ScoreOrder::LowerWins, "12:00:00", "2:00:00", true},
        {ScoreOrder::LowerWins, "2:00:00", "12:00:00", false},
        {ScoreOrder::LowerWins, "0:05:00", "0:04:59", true},
        {ScoreOrder::LowerWins, "0:05:00", "0:05:00", false}, // equal is no record
        {ScoreOrder::LowerWins, "0:05:00", "00:05:00", false},
        {ScoreOrder::LowerWins, "0:10:00", "0:9:59", true},
        {ScoreOrder::LowerWins, "100:00:00", "99:59:59", true},
        {ScoreOrder::LowerWins, "99999999999999999999999:00:00", "99:59:59", true},
        {ScoreOrder::LowerWins, "0:02:00", "0119", true}, // seconds and h:mm:ss meet by value
        {ScoreOrder::LowerWins, "0120", "0:02:00", false},
        // A record text that is no time is beaten by any time, however it sorts as text.
        {ScoreOrder::LowerWins, "::::", "99:59:59", true},
        {ScoreOrder::LowerWins, "zz:zz:zz", "23:59:59", true},
        {ScoreOrder::LowerWins, "~", "0120", true},
        {ScoreOrder::LowerWins, "1:60:00", "9:00:00", true},
        {ScoreOrder::LowerWins, "1:00:60", "9:00:00", true},
        {ScoreOrder::LowerWins, "1:000:00", "9:00:00", true},
        {ScoreOrder::LowerWins, "-1:00:00", "9:00:00", true},
        {ScoreOrder::LowerWins, "0:00", "9:00:00", true},
        {ScoreOrder::LowerWins, " 0:00:01", "9:00:00", true},
        // A finished score that is no time beats nothing, not even a damaged record.
        {ScoreOrder::LowerWins, "99:59:59", "", false},
        {ScoreOrder::LowerWins, "99:59:59", "0:5", false},
        {ScoreOrder::LowerWins, "~", "!", false},
    };
    for (const Beat &c : cases) {
        RecordConfig config = sampleRecordConfig();
        config.order = c.order;
        RecordModel model(config);
        model.setRecord(0, QStringLiteral("Anna"), QString::fromLatin1(c.record));
        EXPECT_EQ(model.isBeatenBy(QString::fromLatin1(c.score)), c.wins) << c.record << " vs " << c.score;
    }
}

TEST(RecordModel, LevelsGoThroughTheFileEnciphered)
{
    QTemporaryDir folder;
    Settings settings(folder.filePath("korimbo.cfg"));
    RecordModel model(timesRecord());
    int changes = 0;
    model.setOnChanged([&](int) { ++changes; });
    model.setRecord(1, QStringLiteral(" Éva "), QStringLiteral("0120"));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(model.hasResult(0));
    EXPECT_TRUE(model.hasResult(1));
    ASSERT_TRUE(model.store(settings));
    EXPECT_EQ(settings.readString("PuzzleRecords", "NameEasy", ""), QStringLiteral("Jelenleg nincs eredmény!"));
    EXPECT_NE(settings.readRaw("PuzzleRecords", "ScoreHard", ""), QByteArray("0120"));

    RecordModel again(timesRecord());
    EXPECT_TRUE(again.load(settings).isEmpty());
    EXPECT_EQ(again.name(1), QStringLiteral(" Éva ")); // spaces at the ends survive
    EXPECT_EQ(again.score(1), QStringLiteral("0120"));
    EXPECT_EQ(again.score(0), QStringLiteral("9999"));
}

// A stored score that cannot be deciphered leaves the empty score and names its level; the name
// and the other levels are kept.
TEST(RecordModel, DamagedScoreIsNamedAndLeftEmpty)
{
    QTemporaryDir folder;
    Settings settings(folder.filePath("korimbo.cfg"));
    RecordModel model(timesRecord());
    model.setRecord(0, QStringLiteral("Anna"), QStringLiteral("0100"));
    model.setRecord(1, QStringLiteral("Béla"), QStringLiteral("0200"));
    ASSERT_TRUE(model.store(settings));
    settings.writeRaw("PuzzleRecords", "ScoreHard", "!!!!");

    RecordModel again(timesRecord());
    EXPECT_EQ(again.load(settings), QStringList{QStringLiteral("Nehéz")});
    EXPECT_EQ(again.score(0), QStringLiteral("0100"));
    EXPECT_EQ(again.name(1), QStringLiteral("Béla"));
    EXPECT_EQ(again.score(1), QStringLiteral("9999"));
}

} // namespace

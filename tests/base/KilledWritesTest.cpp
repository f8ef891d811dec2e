#include "base/dataManager/SavedDatas2.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "support/Test.h"
#include "support/Time.h"

namespace orvanta::test {
namespace {

constexpr int keys = 40;

/// Large enough that writing it takes a while, and telling of its round throughout.
QByteArray contentOf(int round)
{
    return QByteArray::number(round).append(' ').repeated(20'000);
}

std::optional<int> roundOf(const QByteArray& content)
{
    const int round = content.left(content.indexOf(' ')).toInt();
    return content == contentOf(round) ? std::optional(round) : std::nullopt;
}

QString file()
{
    return Files::inStorage("killed/file.bin");
}

/// Writes round after round, each to every store, until the process is killed.
void writeRounds()
{
    LocalStore& store = LocalStore::open("killed");
    // A run killed part-way through a round left its first keys a round ahead: the next run takes up that round
    // from the last key, which is never ahead, so that the keys stay at most one round apart.
    for (int round = int(store.get(QString::number(keys - 1)).toNumber()) + 1;; ++round) {
        for (int key = 0; key < keys; ++key) {
            store.set(QString::number(key), round);
            store.set("content", contentOf(round).left(key * 100));
            store.flush();
        }
        SavedDatas2::save("round", round);
        SavedDatas2::save("content", contentOf(round));
        if (!Files::write(file(), contentOf(round)))
            std::abort();
        settle();
    }
}

/// What a start after the kill finds: each store holds what one of its writes left whole.
void checkWhatIsLeft()
{
    LocalStore& store = LocalStore::open("killed");
    std::vector<int> rounds;
    for (int key = 0; key < keys; ++key)
        rounds.push_back(int(store.get(QString::number(key)).toNumber()));
    // Flushed key by key: the first keys are a round ahead of the rest, at most.
    EXPECT_TRUE(std::ranges::is_sorted(rounds, std::greater()) && rounds.front() - rounds.back() <= 1)
        << testing::PrintToString(rounds);
    const Value storedValue = store.get("content");
    const QByteArray stored = storedValue.is<QByteArray>() ? *storedValue.as<QByteArray>() : QByteArray();
    EXPECT_TRUE(stored.isEmpty() || contentOf(rounds.front()).startsWith(stored) ||
                contentOf(rounds.front() - 1).startsWith(stored));

    if (const std::optional<QByteArray> written = Files::read(file())) {
        EXPECT_TRUE(roundOf(*written)) << "A partial file";
    }
    // A write killed half-way leaves its temporary file beside the old one, which is never read in its place.
    for (const Files::Entry& entry : Files::list(Files::inStorage("killed")))
        EXPECT_TRUE(entry.name == "file.bin" || entry.name.startsWith("file.bin.")) << qPrintable(entry.name);

    const Value round = SavedDatas2::load("round");
    const Value content = SavedDatas2::load("content");
    EXPECT_TRUE(round.isNull() || round.is<double>());
    EXPECT_TRUE(content.isNull() || (content.is<QByteArray>() && roundOf(*content.as<QByteArray>())));

    // And the stores take new writes.
    SavedDatas2::save("after", "a kill");
    store.set("after", "a kill");
    EXPECT_EQ(SavedDatas2::load("after"), Value("a kill"));
}

TEST(KilledWrites, EveryStoreStartsWithAWholeStateAfterAKillAtAnyMoment)
{
    // From the first write to the middle of a run of rounds.
    for (const int killAfterMs : {0, 30, 120, 400, 900, 1700}) {
        SCOPED_TRACE(killAfterMs);
        inKilledRun(writeRounds, killAfterMs);
        inEarlierRun(checkWhatIsLeft);
    }
    inEarlierRun([] { EXPECT_EQ(LocalStore::open("killed").get("after"), Value("a kill")); });
}

} // namespace
} // namespace orvanta::test

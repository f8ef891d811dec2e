#include "journeys/LetterJourney.h"
#include "platform/storage/Files.h"

namespace orvanta::test {
namespace {

class AfterAKill : public LetterJourney {
protected:
    static std::vector<Mail> inTray()
    {
        const auto request = make<GetInboxByFolderReq>();
        request->load({}, 0, 10);
        waitUntil([&] { return request->hasData(); });
        return {request->data.begin(), request->data.end()};
    }

    /// Opens letter after letter, so that bodies, pictures and answers are being stored all the time.
    void readOnAndOn()
    {
        signIn();
        for (;;) {
            for (const Mail& mail : inTray()) {
                open(mail);
                tick(90);
                pressKey(Qt::Key_Escape);
            }
        }
    }

    /// The PDF files that the application keeps, each of which must be whole.
    static std::vector<Files::Entry> keptDocuments()
    {
        std::vector<Files::Entry> documents;
        for (const QString& folder : {Files::inStorage("contents"), Files::inStorage("offlines"),
                                      Files::inDocuments("offlines"), Files::inDocuments("contents")}) {
            for (const Files::Entry& entry : Files::list(folder)) {
                if (entry.name.endsWith(".pdf", Qt::CaseInsensitive))
                    documents.push_back(entry);
            }
        }
        return documents;
    }
};

TEST_F(AfterAKill, TheNextStartWorksAndShowsOnlyWholeBodies)
{
    // During the sign-in, and while the first and the later letters are read.
    for (const int killAfterMs : {700, 2500, 5000}) {
        SCOPED_TRACE(killAfterMs);
        inKilledRun([this] { readOnAndOn(); }, killAfterMs);
    }
    signIn();
    for (const Files::Entry& document : keptDocuments())
        EXPECT_TRUE(Files::read(document.path).value_or("").trimmed().endsWith("%%EOF")) << document.name.toStdString();
    for (const Mail& mail : inTray()) {
        open(mail);
        waitForBody();
        EXPECT_EQ(find<OpenedMail>().myMail->LetterCode, mail->LetterCode);
        pressKey(Qt::Key_Escape);
    }
    EXPECT_FALSE(keptDocuments().empty());
}

} // namespace
} // namespace orvanta::test

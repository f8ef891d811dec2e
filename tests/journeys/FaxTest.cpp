/*
 * Sends letters as faxes through the form, from the first tap to the call that reaches the test
 * server. The form opens in PopMenu1, while waiting and messages lie over it in PopMenu2, so
 * Escape takes away the upper one and leaves the form. The tests follow a sent fax, a failed one
 * and one whose wait was left, counting calls to show that none is sent twice.
 */
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "journeys/LetterJourney.h"
#include "orvanta/fax/FaxManager.h"
#include "orvanta/fax/FaxPage.h"
#include "orvanta/pages/mails/LetterFlows.h"
#include "platform/events/Turn.h"

namespace orvanta::test {
namespace {

const QString operation = "SendLetterReferAsFax";

class Fax : public LetterJourney {
protected:
    // Without steps the letter is faxed through LetterFlows with an empty form; a test passes
    // steps to open a form already filled in.
    void startFax(const Mail& mail, const std::function<void()>& steps = {})
    {
        runTurn([&] { steps ? steps() : LetterFlows::fax(mail); });
        tick(ticksAfterAction);
    }
    static FaxPage& form() { return find<FaxPage>(); }
    void typeNumbers(const QString& numbers)
    {
        // The number field has to be tapped first, so that it receives the typing.
        tap(form().localToGlobal({0, 104 + 44}));
        type(numbers);
    }
    void send() { tap(form().part("add_mc")); }
};

} // namespace

TEST_F(Fax, ScreensOfAFaxWhichNeedsANumberAndSendsItsDigitsInASCII)
{
    signIn();
    const Mail mail = letter(budget);
    startFax(mail);
    EXPECT_TRUE(shows(*mail->LetterNumber));
    savePicture("fax-form");
    send();
    EXPECT_TRUE(shows(text("fax_problem")));
    EXPECT_EQ(count(operation), 0);
    savePicture("fax-form-no-number");

    tap(form().part("check_mc"));
    EXPECT_TRUE(form().sendAttachment());
    // Persian digits are typed, and the server must receive 0211,0212 in ASCII with the comma
    // kept.
    typeNumbers("۰۲۱۱,۰۲۱۲");
    send();
    EXPECT_TRUE(shows(text("fax_sent")));
    ASSERT_EQ(server.faxes().size(), 1);
    EXPECT_EQ(server.faxes()[0].toMap()["number"], "0211,0212");
    EXPECT_EQ(server.faxes()[0].toMap()["sendAttachment"], true);
    EXPECT_EQ(lastSent(operation, "letterCode"), *mail->LetterCode);
    EXPECT_TRUE(PopMenu1::isOpen()) << "the form stays under the message";
    savePicture("fax-sent");

    pressKey(Qt::Key_Escape);
    tap(form().part("cansel_mc"));
    EXPECT_FALSE(PopMenu1::isOpen());
    EXPECT_FALSE(PopMenu2::isOpen());
}

TEST_F(Fax, AFailureOrARefusalShowsTheFormAgainAsItWasSent)
{
    signIn();
    const Mail mail = letter<GetSentInboxByFolderReq>();
    // A cut connection leaves open whether the fax went out, a false answer gets the general
    // notice, and a refusal is shown in the server's words.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { server.cutShort(operation); }, text("change_outcome_unknown")},
        {[&] { server.answerFalse(operation); }, text("server_activity_problem")},
        {[&] { server.fault(operation, server::Times::Once, server::Fault::refusal("شماره نادرست است")); },
         "شماره نادرست است"},
    };
    for (const auto& [fail, hint] : cases) {
        // The spaces around 021 show that the number is neither trimmed for sending nor changed
        // when the form returns.
        startFax(mail, [&] { FaxManager::fax(mail, true, " 021 "); });
        fail();
        send();
        EXPECT_TRUE(shows(hint));
        EXPECT_FALSE(shows(text("fax_sent")));
        EXPECT_EQ(form().number(), " 021 ");
        EXPECT_TRUE(form().sendAttachment());
        // A letter from the sent box goes out under its parent's code, unlike the inbox letter
        // above, which uses LetterCode.
        EXPECT_EQ(lastSent(operation, "letterCode"), *mail->LetterCodeParent);
        EXPECT_EQ(lastSent(operation, "number"), " 021 ");
    }
}

TEST_F(Fax, AFaxWhoseWaitWasLeftIsToldOfAndNotSentTwice)
{
    signIn();
    const Mail mail = letter(budget);
    startFax(mail, [&] { FaxManager::fax(mail, false, "0211"); });
    server.hold(operation);
    send();
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(PopMenu2::isOpen());
    // Joins the fax still under way instead of starting another, which is why the count below
    // stays 1.
    send();
    EXPECT_TRUE(shows(text("please_wait"))) << "The fax on its way is waited for again";
    pressKey(Qt::Key_Escape);
    server.release();
    tick(30);
    EXPECT_TRUE(shows(text("fax_sent")));
    EXPECT_EQ(count(operation), 1);
    pressKey(Qt::Key_Escape);

    // Its answer lost after the form was closed.
    server.hold(operation);
    server.cutShort(operation);
    send();
    pressKey(Qt::Key_Escape);
    tap(form().part("cansel_mc"));
    EXPECT_FALSE(PopMenu1::isOpen());
    server.release();
    tick(30);
    EXPECT_TRUE(shows(text("change_outcome_unknown")));
    EXPECT_FALSE(PopMenu1::isOpen()) << "The closed form does not come back";
    // The earlier fax had been answered, so this sending was a new call.
    EXPECT_EQ(count(operation), 2);
}

} // namespace orvanta::test

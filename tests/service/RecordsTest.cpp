/*
 * Checks how model types read a service answer and write it back. Most tests build a Record by
 * hand, let a model fill itself from it, then compare its getters or its toRecord() output with
 * expected values. The first test instead takes its member names from the server's contract, so
 * models and contract are held to the same spelling. The later ones cover derived values: read
 * state, fallback texts, image addresses, folder kinds, a drawn note, link data and a JSON copy.
 */
#include "base/Constants.h"
#include "base/zentrik/JSONParser.h"
#include "content/LinkData.h"
#include "platform/display/BitmapData.h"
#include "platform/values/Fields.h"
#include "server/soap/Contract.h"
#include "service/webService/types/ActionModels.h"
#include "service/webService/types/AdvancedSearchModel.h"
#include "service/webService/types/ChoiceModels.h"
#include "service/webService/types/DeskModels.h"
#include "service/webService/types/Folder.h"
#include "service/webService/types/GetLetterBodyRequestStatus.h"
#include "service/webService/types/InboxModel.h"
#include "service/webService/types/LetterDetailModel.h"
#include "service/webService/types/LetterPersonModel.h"
#include "service/webService/types/LetterReferDetailModel.h"
#include "service/webService/types/NotifyModel.h"
#include "service/webService/types/SessionModels.h"
#include "support/Test.h"

namespace orvanta::test {

namespace {

template <class M>
M filled(const Record& answer)
{
    M model;
    model.fill(answer);
    return model;
}

/// Each member of the type is declared, and each integer member takes the largest value of its type whole, as an
/// answer gives it: a number, or its digits beyond the exact range of one.
template <class M>
void expectMembersOf(const char* type)
{
    // The long is given as digits because a double is exact for whole numbers only up to 2^53;
    // 9223372036854775807 would round to 9223372036854775808.
    const std::map<QString, Value> largest{{"int", 2147483647}, {"long", "9223372036854775807"}};
    for (const server::Member& member : server::Contract::instance().types().at(type).members) {
        // The pointer is used after the temporary M is gone, so the table that fields() refers to
        // must outlive the model.
        const Field* field = M().fields().find(member.name);
        EXPECT_TRUE(field) << type << '.' << qPrintable(member.name);
        const auto value = largest.find(member.type->name);
        // EXPECT_TRUE does not stop the loop, so a missing field must be skipped before it is
        // dereferenced. Members of types other than int and long are checked for their declaration
        // alone.
        if (!field || !field->read || value == largest.end())
            continue;
        // Comparing as text lets a number match its digits, while a member held in too narrow a
        // type comes back with different ones.
        EXPECT_EQ(filled<M>({{member.name, value->second}}).toRecord()[member.name].toText(), value->second.toText())
            << type << '.' << qPrintable(member.name);
    }
}

// A misspelt name would silently drop its member, in either direction.
TEST(Records, DeclareEveryMemberThatTheServiceHas)
{
    expectMembersOf<InboxModel>("InboxModel");
    expectMembersOf<LetterDetailModel>("LetterDetailModel");
    expectMembersOf<LetterModel>("LetterModel");
    expectMembersOf<LetterBodyModel>("LetterBodyModel");
    expectMembersOf<LetterAttachmentModel>("LetterAttachmentModel");
    expectMembersOf<LetterRelationModel>("LetterRelationModel");
    expectMembersOf<LetterReceiverModel>("LetterReceiverModel");
    expectMembersOf<LetterReferDetailModel>("LetterReferDetailModel");
    expectMembersOf<LetterPersonModel>("LetterPersonModel");
    expectMembersOf<FileModel>("FileModel");
    expectMembersOf<AdvancedSearchModel>("AdvancedSearchModel");
    // Folder stands for two contract types, so it has to declare the members of both; the string,
    // not the C++ name, picks the contract type.
    expectMembersOf<Folder>("EmployeePositionFolderModel");
    expectMembersOf<Folder>("LetterReferTypeModel");
    expectMembersOf<FolderCount>("FolderCountModel");
    expectMembersOf<EmployeePositionModel>("EmployeePositionModel");
    expectMembersOf<ClientConfigurationModel>("ClientConfigurationModel");
    expectMembersOf<DashboardItemModel>("DashboardItemModel");
    expectMembersOf<AnnouncementModel>("AnnouncementModel");
    expectMembersOf<NotifyModel>("NotifyModel");
    expectMembersOf<NotifyReceiverModel>("NotifyReceiverModel");
    expectMembersOf<ArchiveModel>("ArchiveModel");
    expectMembersOf<ArchiveModel>("PersonalArchiveModel");
    expectMembersOf<FastCommandModel>("FastCommandModel");
    expectMembersOf<FastSignatureModel>("FastSignatureModel");
    expectMembersOf<EmployeePositionSignatureModel>("EmployeePositionSignatureModel");
    expectMembersOf<LetterFolderModel>("LetterFolderModel");
    expectMembersOf<LetterTemplateModel>("LetterTemplateModel");
    expectMembersOf<SecretariatToSecretariatFormatModel>("SecretariatToSecretariatFormatModel");
    expectMembersOf<GetConfidentialTypeList>("ConfidentialTypeModel");
    expectMembersOf<GetLetterReferSendType>("LetterReferSendTypeModel");
    expectMembersOf<GetLetterBodyRequestStatus>("LetterBodyRequestStatusModel");
}

TEST(Records, OnlyAFirstViewMakesARowRead)
{
    // Null and empty both mean no first view, and they override the isRed that the answer itself
    // claims.
    for (const Value& firstView : List{nullptr, ""}) {
        const auto row = filled<InboxModel>({{"FirstViewDateTimeStandard", firstView}, {"isRed", true}});
        EXPECT_FALSE(row.isRed);
        EXPECT_FALSE(row.FirstViewDateTimeStandard());
    }
    auto row = filled<InboxModel>({{"FirstViewDateTimeStandard", "1405/10/05 10:00"}});
    // Once a view is recorded, an empty date neither clears it nor turns the row back to unread.
    row.setFirstViewDateTimeStandard("");
    EXPECT_TRUE(row.isRed);
    EXPECT_EQ(row.FirstViewDateTimeStandard(), "1405/10/05 10:00");
}

TEST(Records, MissingAndEmptyTextsDiffer)
{
    // Only a null number falls back to the letter's id; an empty one is kept and shown as empty.
    EXPECT_EQ(filled<InboxModel>({{"LetterNumber", nullptr}, {"LetterId", "12"}}).letterTitle(), "12");
    EXPECT_EQ(filled<InboxModel>({{"LetterNumber", ""}, {"LetterId", 12}}).letterTitle(), "");

    auto row = filled<InboxModel>({{"LetterCode", 7}, {"ReceiverImageUrl", ""}});
    EXPECT_EQ(row.letterGlobalCode(), "7");
    // The same row now ignores its LetterCode of 7, so the getter's result depends on this flag at
    // the time of the call.
    row.isLoadedFromSentBox = true;
    EXPECT_FALSE(row.letterGlobalCode());
    EXPECT_EQ(row.imageURL(), "");

    // Supplies the host in the expected pen image address; the answer holds only the path.
    Constants::IP = "office:81";
    // An empty contact image counts as none here, unlike the row's imageURL() above, which returns
    // the empty text.
    EXPECT_FALSE(filled<LetterPersonModel>({{"ContactImageUrl", ""}}).getSenderImage());
    const auto step = filled<LetterReferDetailModel>({{"PenImageUrl", "/pen.jpg"}});
    EXPECT_EQ(step.penImage(), "http://office:81/pen.jpg");
    EXPECT_FALSE(step.SenderImage());
    EXPECT_FALSE(step.ReceiverImage());
}

TEST(Records, AHeadingLosesEveryDashAndAPersonNone)
{
    // Without a Code the entry is a heading. Inner dashes go too, and the outer spaces are
    // trimmed, but the two spaces around the middle dash both stay.
    EXPECT_EQ(filled<LetterPersonModel>({{"ContactName", "--- امور-مالی - اداری ---"}}).shownName(), "امورمالی  اداری");
    EXPECT_EQ(filled<LetterPersonModel>({{"ContactName", "-"}}).shownName(), "");
    EXPECT_EQ(filled<LetterPersonModel>({{"Code", "P1"}, {"ContactName", "-علی-"}}).shownName(), "-علی-");
}

TEST(Records, EveryKindOfFolderEndsWithItsTypeAndId)
{
    // Joins type, id and the three flags into one comma-separated text, so each case checks that
    // the other flags stay false.
    const auto summary = [](const Record& answer) {
        const auto folder = filled<Folder>(answer);
        return Value(List{folder.Type, folder.Id, folder.isEmployeeFolder, folder.isArchive, folder.isPersonalArchive})
            .toText();
    };
    EXPECT_EQ(summary({{"EmployeePositionFolderId", 3}, {"EmployeeFolderTypeKind", "Draft"}}),
              "Draft,3,true,false,false");
    EXPECT_EQ(summary({{"LetterReferTypeId", 4}, {"InboxType", "Inbox"}}), "Inbox,4,false,false,false");
    // With no InboxType in the answer, the type is derived from which id is present.
    EXPECT_EQ(summary({{"ArchiveId", 5}}), "Allbaygani,5,false,true,false");
    EXPECT_EQ(summary({{"PersonalArchiveId", 7}}), "Personalbaygani,7,false,false,true");
    // An explicit Id and InboxType win over the archive's own, yet ArchiveId still marks the
    // folder as an archive.
    EXPECT_EQ(summary({{"ArchiveId", 5}, {"Id", 9}, {"InboxType", "Inbox"}}), "Inbox,9,false,true,false");
}

TEST(Records, AHandwrittenNoteIsAJpegOnWhiteAndKeepsItsDrawingClearForTheNextEdit)
{
    const auto drawing = BitmapData::create(32, 16);
    // The painter is a temporary, so painting has ended before the drawing is handed on. Columns 0
    // to 15 are black and 16 to 31 stay clear.
    QPainter(&drawing->edit()).fillRect(0, 0, 16, 16, Qt::black);
    LetterReceiverModel receiver;
    receiver.setPenRefferContent(drawing);
    // On white the whole note would count as drawn, and grow by the pad's margin on every edit.
    EXPECT_EQ(receiver.getPenRefferContent()->visibleRect(), QRect(0, 0, 16, 16));

    // This copy shares its buffer with the receiver, which the isEmpty() check further down relies
    // on.
    const Bytes first = receiver.PenReferContent;
    // FF D8 opens every JPEG. The assertion ends the test here if the bytes are something else.
    ASSERT_TRUE(first->startsWith("\xFF\xD8"));
    // Decoded now, because the next setPenRefferContent empties these bytes.
    const auto decoded = BitmapData::decode(*first);
    // JPEG is lossy, so both samples sit well inside a flat area, away from the edge at column 16.
    EXPECT_EQ(decoded->pixel(4, 8), QColor(Qt::black));
    EXPECT_EQ(decoded->pixel(28, 8), QColor(Qt::white));

    // Setting the kept drawing again must give an identical picture, so repeated edits do not
    // degrade or enlarge the note.
    receiver.setPenRefferContent(receiver.getPenRefferContent());
    EXPECT_TRUE(first->isEmpty());
    EXPECT_EQ(BitmapData::decode(*receiver.PenReferContent)->image(), decoded->image());

    // Null removes the note: the bytes become empty rather than absent, and the drawing reads back
    // as null.
    receiver.setPenRefferContent(nullptr);
    EXPECT_TRUE(receiver.PenReferContent->isEmpty());
    EXPECT_EQ(receiver.getPenRefferContent(), nullptr);
}

TEST(Records, ALinkCarriesTheReceiverUnlessItLeads)
{
    const auto receiver = std::make_shared<LetterReceiverModel>();
    // Compares pointers, so the link must carry this very receiver and not an equal copy.
    EXPECT_EQ(receiver->linkData()->dynamicData.as<LetterReceiverModel>(), receiver);
    EXPECT_FALSE(std::make_shared<LetterReceiverModel>(true)->linkData());
}

TEST(Records, AReminderSurvivesANotificationsPayload)
{
    // The current time and a text with colons are values a careless conversion could alter; the
    // whole records are compared, so a lost member fails too.
    const auto reminder =
        filled<NotifyModel>({{"NotifyId", 4}, {"FireDate", Clock::now()}, {"NotifyText", "To-do at 10:30:00"}});
    EXPECT_EQ(Value(JSONParser::makeCopy(reminder)->toRecord()), reminder.toRecord());
}

} // namespace

} // namespace orvanta::test

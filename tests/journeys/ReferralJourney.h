/*
 * Gives the referral and reminder journeys common gestures for the tray, the contact search, the
 * date picker and the drawing pad, along with builders and readers of receiver records. The
 * gestures drive the window, while lastReferral() and sent() read what reached the server, so that
 * a test can compare the two. Both readers take the last recorded call, so a referral must have
 * arrived before they are used.
 */
#pragma once

#include "Journey.h"
#include "controls/diagrams/calender/CalenderBox.h"
#include "controls/popForm/PopButton.h"
#include "controls/popForm/PopField.h"
#include "orvanta/pages/erja/ErjaManager.h"
#include "service/webService/types/LetterReceiverModel.h"

namespace orvanta::test {

/// What the tests of the referral page and of the pop-up referral forms share.
class ReferralJourney : public Journey {
protected:
    static inline const QString reza = "رضا کریمی";
    static inline const QString maryam = "مریم حسینی";
    static inline const QString narges = "نرگس صادقی";
    static inline const QString bahram = "بهرام نیک‌نام";
    /// Two colleagues have this name.
    static inline const QString ali = "علی محمدی";

    static SharedReceiver receiver(const QString& code, const QString& name, const QString& copyType = "Original")
    {
        auto record = std::make_shared<LetterReceiverModel>();
        record->Code = code;
        record->ContactName = name;
        record->CopyTypeKind = copyType;
        return record;
    }

    static QStringList codesOf(const Receivers& records)
    {
        QStringList codes;
        for (const SharedReceiver& record : records) {
            // Fake records stand for a group and not for a person, so Code is read from real
            // receivers alone.
            if (!record->isFake())
                codes << *record->Code;
        }
        return codes;
    }

    void openInTray(const QString& user = "demo")
    {
        signIn(user);
        openFolder("kartabl");
    }

    void searchFor(const QString& words)
    {
        fill(find<PopField>(), words);
        chooseFromList(text("search"));
    }

    /// In the date picker. Gives the start of the day.
    QDateTime tapLastDay()
    {
        const CalenderBox& cell = *findAll<CalenderBox>().back();
        // Copied before the tap, which moves the picker on and may take the cell with it.
        const QDateTime day = cell.data.Mdate;
        tap(cell);
        return day;
    }

    void scribbleOn(const DisplayObject& pad)
    {
        const QPointF middle = pad.localToGlobal({pad.width() / 2, pad.height() / 2});
        drag(middle + QPointF(160, -40), middle + QPointF(20, 60));
        drag(middle + QPointF(20, 60), middle + QPointF(-160, -20));
    }

    QVariantMap lastReferral() const { return server.calls("SendLetterRefer").back().arguments; }
    /// The receivers of the last referral.
    QList<QVariantMap> sent() const
    {
        QList<QVariantMap> records;
        // toList() gives a list of its own, so the loop does not depend on the temporary map;
        // without the key it is empty.
        for (const QVariant& record : lastReferral()["receivers"].toList())
            records << record.toMap();
        return records;
    }
};

} // namespace orvanta::test

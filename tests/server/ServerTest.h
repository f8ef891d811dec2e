#pragma once

#include "server/StandInServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

namespace orvanta::server {

/// A decoded answer or a part of one. Simple values stay text; nil is a null value.
struct Value {
    QVariant data;

    Value operator[](const char* member) const { return {data.toMap().value(member)}; }
    Value operator[](int index) const { return {data.toList().value(index)}; }
    int size() const { return static_cast<int>(data.toList().size()); }
    QString text() const { return data.toString(); }
    int number() const { return data.toInt(); }
    bool isNil() const { return data.isNull(); }
    /// That member of every item.
    QStringList column(const char* member) const;
};

struct Session {
    QString ticket;
    int position = 0;
};

/// A started server on a clock that stands still, and just enough of a client to talk to it.
class ServerTest : public testing::Test {
protected:
    void SetUp() override;

    Session signIn(const QString& account, int position);
    /// The result; for a paged operation a record of "rows" and "itemCount"; for a fault, one of "fault" and "detail".
    Value call(const QString& operation, const QVariantList& arguments);
    Value call(const Session& session, const QString& operation, const QVariantList& arguments = {});
    /// The newest rows of a list operation's whole box.
    Value rows(const Session& session, const QString& operation = "GetInboxByFolder");
    static bool isRefusal(const Value& answer);

    QNetworkReply& post(const QString& operation, const QString& envelope);
    QNetworkReply& get(const QString& encodedPath);
    static QString envelope(const QString& operation, const QString& members);
    static QNetworkReply& finished(QNetworkReply& reply);
    static void waitUntil(const std::function<bool()>& condition);

    QDateTime now{QDate(2025, 3, 20), QTime(10, 30)};
    StandInServer server{[this] { return now; }};
    QNetworkAccessManager network;
    Session demo;
};

} // namespace orvanta::server

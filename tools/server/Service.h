#pragma once

#include "server/operations/Request.h"
#include "server/soap/Contract.h"

#include <memory>

namespace orvanta::server {

/// The office behind the operations: checks tickets, makes changes whole or not at all, and stores them.
class Service {
public:
    /// Continues from the state in the folder, or founds the sample office there; with no folder nothing is stored.
    /// Null when the folder's state cannot be read or written.
    static std::unique_ptr<Service> open(const QString& folder, std::function<QDateTime()> clock);
    Service(State state, QString statePath, std::function<QDateTime()> clock);

    /// Both throw a Fault, and have then changed nothing.
    QVariant perform(const Operation& operation, const QVariantMap& arguments);
    void change(const std::function<void(Office&)>& changes);

    Office& office() { return office_; }

private:
    Request authorize(const Operation& operation, const QVariantMap& arguments);
    bool save() const;

    Office office_;
    QString statePath_;
    std::function<QDateTime()> clock_;
    Handlers handlers_;
};

} // namespace orvanta::server

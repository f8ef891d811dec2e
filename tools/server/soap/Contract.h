#pragma once

#include <QStringList>

#include <map>
#include <vector>

namespace orvanta::server {

namespace xmlns {
inline const QString service = "http://tempuri.org/";
inline const QString envelope = "http://schemas.xmlsoap.org/soap/envelope/";
inline const QString schema = "http://www.w3.org/2001/XMLSchema";
inline const QString instance = "http://www.w3.org/2001/XMLSchema-instance";
inline const QString serialization = "http://schemas.microsoft.com/2003/10/Serialization/";
inline const QString arrays = serialization + "Arrays";
} // namespace xmlns

struct Type;

struct Member {
    QString name;
    /// The namespace of the type that declares the member.
    QString space;
    const Type* type = nullptr;
    bool nillable = false;
};

struct Type {
    enum class Kind { Simple, Enumeration, Record, List };

    Kind kind = Kind::Record;
    QString name;
    QString space;
    const Type* base = nullptr;
    /// In wire order, those of the base first. A list has one: its item.
    std::vector<Member> members;
    QStringList values;
};

struct Operation {
    Type request;
    Type response;

    const QString& name() const { return request.name; }
    QString action() const { return xmlns::service + "IMobileAppService/" + name(); }
    bool isPaged() const { return response.members.size() > 1; }
};

/// The types and operations of data/contract.txt.
class Contract {
public:
    static const Contract& instance();

    const std::map<QString, Type>& types() const { return types_; }
    const std::vector<Operation>& operations() const { return operations_; }
    /// The namespaces that hold records, lists and enumerations.
    const QStringList& spaces() const { return spaces_; }
    const Operation* find(QStringView name) const;

private:
    Contract();
    void readRecord(const QStringList& heading, const QStringList& memberLines);
    void readOperation(QString line);
    Member member(QString typeName, const QString& name, const QString& space);

    std::map<QString, Type> types_;
    std::vector<Operation> operations_;
    QStringList spaces_{xmlns::arrays};
};

} // namespace orvanta::server

#pragma once

#include "service/webService/WebServiceCaller.h"
#include "service/webService/WebServiceParser.h"

/// The shapes of answers that requests share. An action, whose answer says nothing, derives from WebServiceCaller.
namespace orvanta {

/// Null for an empty answer.
const Value& firstValue(const List& answer);
List toList(const QStringList& texts);

/// When a change of the user's to letters last took effect or may have, in this run or an earlier one; none before
/// the first. A list of letters stored before then may show them as they were.
std::optional<QDateTime> lettersChangedAt();

/// A change to a letter, or to the folders that hold it: once it may have taken effect, no letter list stored before
/// it stands in for the server's.
template <class Base>
class ChangesLetters : public Base {
protected:
    using Base::Base;

    void mayHaveTakenEffect() override;
};

/// Like WebServiceParser::pars(), without the empty slots that a malformed answer leaves.
template <class M>
Models<M> toModels(const List& items)
{
    Models<M> models = WebServiceParser::pars<M>(items);
    std::erase(models, nullptr);
    return models;
}

/// The answer is one record.
template <class M>
class RecordRequest : public WebServiceCaller {
public:
    /// Null before the first answer, and after one that holds no record.
    std::shared_ptr<M> data;

protected:
    using WebServiceCaller::WebServiceCaller;

    void manageData(const List& pureData) override
    {
        const auto* record = firstValue(pureData).as<Record>();
        data = record ? std::make_shared<M>() : nullptr;
        if (record)
            data->fill(*record);
    }
};

/// The answer is a list of records.
template <class M>
class ListRequest : public WebServiceCaller {
public:
    /// Tells a list that has not arrived yet from an empty one.
    bool hasData() const { return hasData_; }
    /// As if it had never arrived.
    void forgetData()
    {
        data.clear();
        hasData_ = false;
    }

    Models<M> data;

protected:
    using WebServiceCaller::WebServiceCaller;

    void manageData(const List& pureData) override
    {
        data = toModels<M>(pureData);
        hasData_ = true;
    }

private:
    bool hasData_ = false;
};

/// The answer lists what matches a text; everything matches "".
template <class M>
class SearchableListRequest : public ListRequest<M> {
public:
    void load(const QString& searchText = "") { this->loadParams(this->withSession(searchText)); }

protected:
    using ListRequest<M>::ListRequest;
};

/// The answer is one page of a list. Pages count from 0.
template <class M>
class PagedRequest : public ListRequest<M> {
public:
    /// On all pages together.
    quint32 itemCount = 0;

protected:
    using ListRequest<M>::ListRequest;

    void manageData(const List& pureData) override
    {
        const Value& page = firstValue(pureData);
        const QString rowsName = this->serviceName() + "Result";
        itemCount = toUint32(page[u"itemCount"].toNumber());
        ListRequest<M>::manageData(page[rowsName].items());
    }
};

void noteLettersChanged();

template <class Base>
void ChangesLetters<Base>::mayHaveTakenEffect()
{
    noteLettersChanged();
}

} // namespace orvanta

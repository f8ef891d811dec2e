/*
 * Checks the rules by which loose values become numbers, dates, bytes and typed model fields.
 * Sample stands for a model: its field table decides what fill() accepts and what toRecord()
 * writes, and its default Id of 7 reveals when a value was turned down.
 */
#include "platform/values/Dates.h"
#include "platform/values/Fields.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

TEST(Values, NumbersAndTextsConvertWithoutALocale)
{
    const std::pair<QString, QString> cases[] = {
        {" ", "0"},     {"5.0", "5"},   {"0x1F", "31"},           {"-.25", "-0.25"},
        {"1,5", "NaN"}, {"inf", "NaN"}, {"1e12", "1000000000000"}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(numberToText(textToNumber(text)), number);
    // The fraction is dropped first and the rest wraps at 2^32: 4294967295 becomes -1 when signed,
    // and -1 becomes 4294967295 when unsigned.
    EXPECT_EQ(toInt32(4294967295.9), -1);
    EXPECT_EQ(toUint32(-1.5), 4294967295U);
    EXPECT_EQ(toInt32(NaN), 0);
}

TEST(Values, DateFieldsCarryAndSkippedMidnightsExist)
{
    // Month 14 of 2023 is February 2024, its day 30 is 1 March, and hour -1 steps back to 23:00 on
    // 29 February.
    EXPECT_EQ(localDateTime({2023, 14, 30, -1}), QDateTime({2024, 2, 29}, {23, 0}));
    EXPECT_EQ(localDateTime({2021, 3, 22}), QDate(2021, 3, 22).startOfDay());
}

TEST(Values, SurviveSerialisationAndRefuseDamage)
{
    Record typed{{"c", wallClock(QDateTime({2026, 12, 26}, {10, 0}))}};
    typed.setType("{urn:x}Derived");
    const Value value =
        Record{{"z", List{1, true, "", nullptr}}, {"a", Clock::now()}, {"b", QByteArray("\0x", 2)}, {"t", typed}};
    const QByteArray bytes = value.serialize();
    EXPECT_EQ(Value::deserialize(bytes).value(), value);
    // Bytes cut short at any point must be refused, not read as a smaller value.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(Value::deserialize(bytes.left(length)).has_value());
}

struct Sample : Model {
    OptionalText Name;
    quint32 Id = 7;
    std::optional<QDateTime> When;
    std::optional<Models<Sample>> Children;
    bool chosen = false;

    const FieldTable& fields() const override
    {
        static const FieldTable table{field("Name", &Sample::Name), field("Id", &Sample::Id),
                                      field("When", &Sample::When), field("Children", &Sample::Children),
                                      clientOnly(field("chosen", &Sample::chosen))};
        return table;
    }
};

TEST(Values, AModelTakesOnlyWhatItDeclares)
{
    Sample sample;
    // The absent Id keeps its 7, unreadable "soon" leaves When empty, and undeclared Other
    // vanishes. The client-only field ignores the incoming true, yet is still written out.
    sample.fill(
        {{"Name", 12}, {"When", "soon"}, {"chosen", true}, {"Other", 1}, {"Children", List{Record{{"Id", "3"}}}}});
    const Record child{{"Name", nullptr}, {"Id", 3}, {"When", nullptr}, {"Children", nullptr}, {"chosen", false}};
    EXPECT_EQ(
        Value(sample.toRecord()),
        Value(Record{{"Name", "12"}, {"Id", 7}, {"When", nullptr}, {"Children", List{child}}, {"chosen", false}}));
}

TEST(Values, AWholeNumberFieldTakesOnlyWhatItCanHold)
{
    // Null means 0 and "12.9" loses its fraction, but negative, too large or non-numeric input
    // leaves the field as it was.
    const std::vector<std::pair<Value, quint32>> cases{
        {4294967295.0, 4294967295U}, {"12.9", 12}, {nullptr, 0}, {"4294967295", 4294967295U},
        {4294967296.0, 7},           {-5, 7},      {"-1", 7},    {"many", 7}};
    for (const auto& [given, held] : cases) {
        Sample sample;
        sample.fill({{"Id", given}});
        EXPECT_EQ(sample.Id, held) << testing::PrintToString(given);
    }
}

} // namespace
} // namespace orvanta::test

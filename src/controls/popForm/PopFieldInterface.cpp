/*
 * Fills the parts that form rows share: the label, the background's colour and the number inputs,
 * which setUpNumberInput() prepares and numberIn() reads.
 */
#include "controls/popForm/PopFieldInterface.h"

#include "text/FarsiInputCorrection.h"

namespace orvanta {

void PopFieldInterface::changeColor(int frame)
{
    part<Clip>("back_mc").gotoAndStop(frame);
}

void PopFieldInterface::setUpRow(const QString& newTitle, int rowFrame, int backFrame, const ButtonTextOptions& label)
{
    myTitle_ = newTitle;
    gotoAndStop(rowFrame);
    changeColor(backFrame);
    TextPutter::OnButton(&part<TextField>("tag_txt/tag_txt"), newTitle, label);
}

void PopFieldInterface::setUpNumberInput(TextField& input, std::optional<int> number, const QString& placeholder,
                                         bool shaped)
{
    input.setText(number ? QString::number(*number) : placeholder);
    // Only a placeholder is to vanish on a click; a real number stays to be edited.
    FarsiInputCorrection::setUp(&input,
                                {.softKeyFormat = "number", .convertArabic = shaped, .clearAfterClicked = !number});
}

std::optional<int> PopFieldInterface::numberIn(const TextField& input, int least, int most)
{
    const double number = input.text().trimmed().isEmpty() ? NaN : textToNumber(input.text());
    // NaN fails both comparisons, so it needs no test of its own. A fraction within the range is
    // cut: 7.5 gives 7.
    return number >= least && number <= most ? std::optional(int(number)) : std::nullopt;
}

} // namespace orvanta

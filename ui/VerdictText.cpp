#include "VerdictText.h"

#include "CoreText.h"

#include <QCoreApplication>

#include <iterator>

namespace tipplomat {

namespace {

// In the order of VerdictRow. Whole sentences with the figure's place marked, so that a
// translation can put the figure where its language wants it.
constexpr const char *kVerdicts[] = {
    QT_TRANSLATE_NOOP("Verdict",
                      "You can drive as long as you want to, without any problems. But remember a "
                      "drink more and you will also have to much alcool in your blood. You have "
                      "already %1 for thousand."),
    QT_TRANSLATE_NOOP("Verdict",
                      "You already have too much alcool in the blood to drive a car. But you can "
                      "still take your bike to drive in town and to drink more. You have already "
                      "%1 for thousand."),
    QT_TRANSLATE_NOOP("Verdict",
                      "You are drunk now: leave the car and the bike where they are, and go home "
                      "on foot or let a sober friend drive you. You have %1 for thousand."),
    QT_TRANSLATE_NOOP("Verdict",
                      "Hey, you can not know that you drunk so much, because you do not know "
                      "anymore what happened then. You should have had a big blackout. You have "
                      "%1 for thousand."),
    QT_TRANSLATE_NOOP("Verdict",
                      "Hey, do not play with this alcool meter. If you drunk so much you should be "
                      "death now (please remark the should). You have %1 for thousand."),
    QT_TRANSLATE_NOOP("Verdict",
                      "I think you are a current drinker and you have training in do this. You "
                      "know it is not healthy do be so drunk, so make a break and wait some days "
                      "to drink some other alcool. You have %1 for thousand."),
};
static_assert(std::size(kVerdicts) == static_cast<std::size_t>(VerdictRow::Drinker) + 1);

} // namespace

QString VerdictText(VerdictRow row, const QString &figureText) {
    return QCoreApplication::translate("Verdict", kVerdicts[static_cast<std::size_t>(row)])
        .arg(figureText);
}

Verdict TranslatedVerdict(Decimal4 figure, char separator) {
    const VerdictRow row = ChooseVerdictRow(figure);
    const QString text = VerdictText(row, FromCoreText(FormatDecimal4(figure, separator)));
    return {ToCoreText(text), PictureOf(row)};
}

} // namespace tipplomat

/*
 * Drives the input components with taps and keys as a user would, and compares what they show with
 * what they hold. The two can differ: a text set by code is applied later, a password is masked,
 * and the keypad edits a copy until it is confirmed. The counters from `countOf` are references
 * that go on counting, so they are taken before the actions they measure.
 */
#include "OnStage.h"
#include "ui/component/CusNumericStepper.h"
#include "ui/component/FormRows.h"
#include "ui/component/KeypadOverlay.h"
#include "ui/component/TextInputs.h"
#include "ui/toolkit/TouchList.h"

#include <QTest>

namespace zebo::test {

namespace {

using Inputs = OnStage;

TEST_F(Inputs, ARowShowsASetTextFromTheNextPassAndKeepsWhatWasTyped)
{
    auto *row = new ItemTextInput(u"人数:"_s);
    auto *note = new ItemTextArea(u"备注"_s);
    showScreen(VBox{row, note});
    row->setText("7");
    // The later text wins, and neither is in the row yet when `text` is read below.
    row->setText("1");
    row->setFocus();
    EXPECT_EQ(row->text(), "");
    // No time passes: the key itself brings the pass about.
    QTest::keyClick(stage.windowHandle(), '2');
    row->setTextColor(Qt::red);
    row->setIsPassword(true);
    // The "1" was applied before the key, so the "2" lands behind it; changing colour and masking
    // afterwards must not bring the set text back.
    EXPECT_EQ(finger.valueOf("人数:"), "12");

    finger.type("备注", "少盐\n不辣");
    EXPECT_EQ(note->text(), "少盐\n不辣");

    const int &taps = countOf(row, &Control::clicked);
    row->setEditAble(false);
    finger.type("人数:", "9");
    EXPECT_EQ(row->text(), "12");
    // A row that cannot be edited ignores the key but still reports the tap.
    EXPECT_EQ(taps, 1);
    row->setText({});
    EXPECT_EQ(finger.valueOf("人数:"), "");
}

TEST_F(Inputs, APasswordIsNotReadOut)
{
    auto *row = new ItemTextInput(u"密码"_s);
    row->setIsPassword(true);
    showScreen(VBox{row});
    finger.type("密码", "secret");
    EXPECT_EQ(row->text(), "secret");
    EXPECT_THAT(finger.visibleTexts(), Not(Contains("secret")));
}

TEST_F(Inputs, SearchFieldsPromptClearAndSearch)
{
    auto *filter = new TextInputWithSearchIcon(u"快速查询"_s);
    auto *search = new TextInputWithSearchButton(u"桌号"_s);
    showScreen(VBox{filter, search});
    const int &changes = countOf(filter, &TextInput::changed);
    const int &searches = countOf(search, &TextInputWithSearchButton::searchButtonClick);
    EXPECT_TRUE(filter->showsPrompt());

    finger.type("快速查询", "gb");
    const QRect field = finger.rectOf("快速查询");
    // 40 pixels from the edge is beside the clearing button and must leave the text alone; 20
    // pixels is on it.
    finger.tapAt({field.right() - 40, field.center().y()});
    EXPECT_EQ(filter->text(), "gb");
    finger.tapAt({field.right() - 20, field.center().y()});
    EXPECT_EQ(filter->text(), "");
    // One for "g", one for "b" and one for the clearing.
    EXPECT_EQ(changes, 3);
    // Emptying the field is not enough to bring the prompt back; it returns after the other field
    // has been used.
    EXPECT_FALSE(filter->showsPrompt());

    finger.type("桌号", "8");
    finger.tap("搜索");
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(filter->showsPrompt());
}

TEST_F(Inputs, TheStepperStaysInRangeAndAddsExactly)
{
    const CusNumericStepper stepper{
        .maximum = Decimal::fromText("0.4"), .step = Decimal::fromText("0.1"), .autoHide = true};
    Decimal value;
    QStringList values;
    // A row that holds the value, as the menu's rows do.
    auto *row = new TouchList<int>([&](Cell &cell, int) {
        cell.text({0, 0, 400, cell.height()}, u"数量"_s);
        stepper.render(cell, {400, 0, 160, 100}, value, [&](const Decimal &changed) {
            value = changed;
            values.append(value.toText());
        });
    });
    row->setItems({0});
    showScreen(VBox{row});
    // At 0 with `autoHide` there is no minus button to find, so the tap throws.
    EXPECT_THROW(finger.tap("数量", "-"), Error);
    for (const char *button : {"+", "+", "+", "+", "+", "-"})
        finger.tap("数量", button);
    // The fifth plus stays at the maximum of 0.4 but is still reported. Binary fractions would
    // give 0.30000000000000004 for the third value.
    EXPECT_THAT(values, ElementsAre("0.1", "0.2", "0.3", "0.4", "0.4", "0.3"));
}

TEST_F(Inputs, TheKeypadEditsACopyAndConfirmsOnlyNumbers)
{
    auto *quantity = new ItemTextInput(u"数量"_s);
    quantity->setEditAble(false);
    new KeypadOverlay(quantity);
    showScreen(VBox{quantity});

    // `shown` is the keypad's text before OK, `confirmed` the row's text after it; null means that
    // OK must refuse. In "1 C 7", C leaves a 0, so "07" is shown and "7" confirmed.
    const struct {
        const char *start, *keys, *shown, *confirmed;
    } cases[] = {
        {"3", "5 . . 5 0", "5.50", "5.5"}, {"3", ". 5", "5", "5"},
        {"3", "5 .", "5.", "5"},           {"3", "1 C 7", "07", "7"},
        {"0.0", ".", "0.", "0"},           {"3", "- 2", "-2", "-2"},
        {"3", "退格 退格", "", "0.0"},     {"3", "退格 . 5 退格 . 5", ".5", "0.5"},
        {"3", "-", "-", nullptr},          {"3", "4 -", "4-", nullptr},
        {"3", "退格 .", ".", nullptr},
    };
    for (const auto &[start, keys, shown, confirmed] : cases) {
        SCOPED_TRACE(keys);
        quantity->setText(start);
        finger.tap("数量");
        for (const QString &key : QString(keys).split(u' '))
            finger.tap(key);
        EXPECT_EQ(finger.valueOf("数量"), shown);
        finger.tap("OK");
        // A refused OK leaves the keypad open, so CE has to close it, and the row keeps its
        // starting text.
        if (!confirmed)
            finger.tap("CE");
        EXPECT_THAT(stage.popUps(), IsEmpty());
        EXPECT_EQ(quantity->text(), confirmed ? confirmed : start);
    }

    finger.tap("数量");
    // Moving to another view must take the open keypad away with it.
    navigator->pushView<CusPanel>();
    EXPECT_FALSE(finger.sees("OK"));
}

} // namespace

} // namespace zebo::test

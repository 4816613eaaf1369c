/*
 * Drives a shown stage with a simulated finger and a hand-moved clock, and checks the view stack,
 * the pop-ups and the alert boxes. No real time passes: slides, delayed calls and the turning mask
 * move on with the test's clock, so a state can be examined one millisecond before it ends.
 * Gestures are aimed at visible texts or at points noted earlier, the latter where a widget has
 * since been covered or is moving. The mask and the toast are singletons reached through
 * getInstance(), while views and alerts are created through the navigator and the static show
 * functions.
 */
#include "OnStage.h"
#include "ui/component/Alert.h"
#include "ui/component/FormRows.h"
#include "ui/component/IconButton.h"
#include "ui/component/LoadingView.h"
#include "ui/component/TextInputs.h"
#include "ui/component/TipView.h"
#include "ui/toolkit/Label.h"

#include <QTest>

namespace zebo::test {

namespace {

// Each letter makes a class of its own, which the navigator needs: it tells views by their class,
// so pushing A twice gives one view, while A and B are two.
template <char Letter>
struct Screen : CusPanel {
    Screen()
        : CusPanel(QString(QChar(Letter)))
    {
    }
    void doButton_clickHandler() override { ++confirmed; }

    int confirmed = 0;
};

using A = Screen<'A'>;
using B = Screen<'B'>;
using C = Screen<'C'>;

using Navigator = OnStage;
using PopUps = OnStage;
using Alerts = OnStage;

TEST_F(Navigator, SlidesFor300MsAndTakesNoTapMeanwhile)
{
    const int &changes = countOf(navigator, &ViewNavigator::changed);
    // The first view has nothing to slide over, so it is current and reported at once. It is also
    // the last one left, so popView() gives null.
    A *first = navigator->pushView<A>();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(navigator->pushView<A>(), first);
    EXPECT_EQ(navigator->popView(), nullptr);
    // Noted while the first screen is at rest. The second has its button at the same place, so one
    // point serves both.
    const QPoint confirm = finger.rectOf("确定").center();

    B *second = navigator->pushView<B>();
    clock.advance(150ms);
    // At half of the time less than a quarter of the way is left, so the slide starts fast and
    // slows down; an even one would stand at half the width.
    EXPECT_THAT(second->x(), testing::AllOf(testing::Gt(0), testing::Lt(stage.width() / 4)));
    clock.advance(149ms);
    // 299 ms have passed. Pushing the class that is sliding in gives the view under way and does
    // not start over.
    EXPECT_EQ(navigator->pushView<B>(), second);
    finger.tapAt(confirm);
    EXPECT_EQ(navigator->currentView(), first);

    // The 300th millisecond commits the slide: only now does the current view change, the signal
    // go out and the old view hide.
    clock.advance(1ms);
    EXPECT_EQ(navigator->currentView(), second);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->confirmed + second->confirmed, 0);
    finger.tapAt(confirm);
    EXPECT_EQ(second->confirmed, 1);

    finger.tap("返回");
    // Going back, the lower view enters from the left, so it starts one full width outside the
    // stage.
    EXPECT_EQ(first->x(), -stage.width());
    finger.finishSlides();
    EXPECT_EQ(navigator->currentView(), first);
    EXPECT_EQ(clock.nextDue(), std::nullopt);
}

TEST_F(Navigator, KeepsAStackOfClassesEvenWhenSlidesOverlap)
{
    A *a = navigator->pushView<A>();
    B *b = navigator->pushView<B>();
    // A push during a slide commits that slide first, hence b is current while A comes in again.
    // The stack may name a class twice, but both places share one view.
    EXPECT_EQ(navigator->pushView<A>(), a);
    EXPECT_EQ(navigator->currentView(), b);
    C *c = navigator->pushView<C>();
    EXPECT_EQ(navigator->popView<A>(), a);       // A B A
    // popView() gives the view it uncovers. With a class that is not on the stack it still goes
    // one back, but returns null.
    EXPECT_EQ(navigator->popView<C>(), nullptr); // Not on the stack any more: one back.
    EXPECT_EQ(navigator->topView(), b);

    navigator->pushView<C>();
    // With true as the last argument, the earlier B is taken out of the stack, so A B C becomes A
    // C B and not A B C B.
    navigator->pushView<B>(Direction::Right, true); // A C B
    EXPECT_EQ(navigator->popView(), c);
    EXPECT_EQ(navigator->popView(), a);
    EXPECT_THAT(finger.visibleTexts(), ElementsAre("A", "返回", "确定"));
}

TEST_F(Navigator, PanelButtonsFollowAtTheCommitPassAndKeepTheirPlaces)
{
    OpenPanel *screen = showScreen(VBox{});
    auto *search = new TextInputWithSearchIcon(u"查询"_s);
    screen->addRawChild(search);
    screen->setDobButtonLabel("一楼中餐厅");
    // The setter leaves the button alone until the next commit pass; read directly, it still has
    // its old label.
    EXPECT_EQ(screen->doButton()->label(), "确定");
    const QRect button = finger.rectOf("一楼中餐厅");
    EXPECT_EQ(button.right(), stage.rect().right());

    screen->setDoButtonVisible(false);
    EXPECT_FALSE(finger.sees("一楼中餐厅"));
    // The search field ends where the hidden button begins, so hiding the button leaves its place
    // empty and does not widen the field.
    EXPECT_EQ(finger.rectOf("查询"), QRect(120, 54, button.x() - 120, 60));
}

TEST_F(PopUps, BlockMouseTouchAndKeysAtOnceAndGiveTheFocusBack)
{
    auto *row = new ItemTextInput(u"备注"_s);
    auto *send = ItemLable::button(u"送单"_s);
    showScreen(VBox{row, send});
    const int &sent = countOf(send, &Control::clicked);
    const int &focused = countOf(row->input(), &TextInput::focusIn);
    const QPoint button = finger.rectOf("送单").center();
    QPointingDevice *screen = QTest::createTouchDevice();
    screen->setParent(qApp);
    const auto touch = [&] {
        QTest::touchEvent(stage.windowHandle(), screen).press(0, button);
        QTest::touchEvent(stage.windowHandle(), screen).release(0, button);
    };
    finger.type("备注", "少");

    // The mask opens between press and release. The button must then let go of its press, or it
    // would stay down or click on the release.
    finger.press(button);
    LoadingView::getInstance().open();
    finger.release(button);
    finger.tapAt(button);
    touch();
    finger.pressKey(Qt::Key_Tab);
    finger.typeKeys("x");
    EXPECT_EQ(sent, 0);
    EXPECT_FALSE(send->isDown());

    // The lower of two goes first.
    AlertForWarn::show("失败");
    // The mask held the focus back first and the alert came on top. Closing the mask early must
    // not lose the field that gets the focus once the alert is gone too.
    LoadingView::getInstance().close();
    finger.tap("确定");
    finger.typeKeys("盐");
    EXPECT_EQ(row->text(), "少盐");
    // Still the one from the first typing: a focus given back by a closing pop-up is not signalled
    // as a new one.
    EXPECT_EQ(focused, 1);
    touch();
    EXPECT_EQ(sent, 1);

    TipView::getInstance().open("请稍后");
    // Focus asked for by code beneath an open pop-up does not let keys through either.
    row->setFocus();
    finger.settle();
    finger.typeKeys("x");
    EXPECT_EQ(row->text(), "少盐");
}

TEST_F(PopUps, TheSecondHalfOfADoubleTapDoesNotAnswerTheQuestionThatTheFirstRaised)
{
    auto *remove = ItemLable::button(u"删除"_s);
    showScreen(VBox{gap(400), remove});
    int removed = 0;
    listen(remove, &Control::clicked, remove, [&] { askYesNo(u"删除?"_s, [&] { ++removed; }); });
    // Lies on the button and also on the yes button of the question that it raises; the assertion
    // below makes sure of that, as the test would otherwise prove nothing.
    const QPoint spot(400, 580);
    QTest::mouseDClick(stage.windowHandle(), Qt::LeftButton, {}, spot);
    ASSERT_TRUE(finger.rectOf("是").contains(spot));
    EXPECT_EQ(removed, 0);

    // The second tap must neither answer twice nor reach the form below and raise the question
    // anew.
    finger.doubleTap("是");
    EXPECT_EQ(removed, 1);
    EXPECT_THAT(stage.popUps(), IsEmpty());
}

TEST_F(PopUps, ASlowSecondTapDoesNotCloseTheFailureOfTheFirstUnread)
{
    // The failure opens 50 ms after the answer, so the tap at 450 ms finds it up for 400 ms, which
    // is too short to count. After 200 ms more the same kind of tap closes it.
    askYesNo(u"送单?"_s, [] { Clock::after(50ms, [] { AlertForError::show("发送失败"); }); });
    const QPoint spot = finger.rectOf("是").center();
    finger.tapAt(spot);
    clock.advance(450ms);
    finger.tapAt(spot + QPoint(25, 10));
    EXPECT_THAT(finger.popUpTexts(), Contains("发送失败"));

    clock.advance(200ms);
    finger.tapAt(spot);
    EXPECT_THAT(stage.popUps(), IsEmpty());
}

TEST_F(PopUps, FollowTheWindowAndStayAboveOverlays)
{
    AlertWithIcon *box = AlertForOk::show("成功");
    auto *overlay = new Button(u"关闭"_s);
    const int &closed = countOf(overlay, &Control::clicked);
    stage.addOverlay(overlay);
    stage.resize(800, 600);
    finger.settle();
    // Centred in the new size: (800 - 480) / 2 = 160 and (600 - 270) / 2 = 165.
    EXPECT_EQ(box->geometry(), QRect(160, 165, 480, 270));
    EXPECT_EQ(overlay->size(), stage.size());
    finger.tapAt({5, 5});
    // The overlay was added after the box and fills the stage, yet the open box keeps the tap from
    // it.
    EXPECT_EQ(closed, 0);
    finger.tap("确定");
    finger.tapAt({5, 5});
    EXPECT_EQ(closed, 1);

    delete overlay;
    EXPECT_THAT(stage.popUps(), IsEmpty());
}

TEST_F(PopUps, StandClearOfWhatTheySpeakOfWhereThereIsRoom)
{
    auto *figures = new Label(u"应收金额: 122.00"_s);
    auto *list = new Label(u"付款"_s);
    showScreen(VBox{fixed(120, figures), fixed(680, list)});
    // A box is placed in stage coordinates, a row in those of its list, so areas are mapped before
    // they are compared.
    const auto onStage = [this](QWidget *widget, const QRect &area) {
        return QRect(widget->mapTo(&stage, area.topLeft()), area.size());
    };
    const auto centred = [this](const QWidget *box) { return (stage.width() - box->width()) / 2; };

    AlertWithIcon *below = AlertForWarn::showClearOf(figures, "请核对付款金额");
    finger.settle();
    EXPECT_GT(below->y(), onStage(figures, figures->rect()).bottom());
    EXPECT_LE(below->geometry().bottom(), stage.height());
    EXPECT_EQ(below->x(), centred(below));
    finger.tap("确定");

    // A row low in the list, with no room beneath it.
    const QRect row(0, 350, list->width(), 140);
    AlertWithIcon *above = AlertForWarn::showClearOf(list, row, "请核对付款金额");
    finger.settle();
    EXPECT_LT(above->geometry().bottom(), onStage(list, row).top());
    EXPECT_GE(above->y(), 0);
    EXPECT_EQ(above->x(), centred(above));
    finger.tap("确定");

    // No room on either side: it stands in the middle, as every other.
    AlertWithIcon *middle = AlertForWarn::showClearOf(list, "请核对付款金额");
    finger.settle();
    EXPECT_EQ(middle->y(), (stage.height() - middle->height()) / 2);
    finger.tap("确定");
}

TEST_F(PopUps, ARemovedPopUpStaysTheCallersToShowAgain)
{
    const QPointer<QWidget> panel = new Button(u"面板"_s);
    stage.addPopUp(panel);
    stage.removePopUp(panel);
    // A deleteLater() takes effect only when its event is delivered. Without this line the pointer
    // would be alive even if the stage had scheduled the deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parentWidget(), &stage);
    EXPECT_TRUE(panel->isHidden());

    stage.addPopUp(panel);
    EXPECT_THAT(finger.popUpTexts(), ElementsAre("面板"));
    delete panel;
}

TEST_F(PopUps, TheMaskTurnsOnlyWhileItShowsAndTheToastKeepsItsText)
{
    LoadingView &mask = LoadingView::getInstance();
    mask.setValue(12.5);
    mask.open();
    EXPECT_THAT(finger.popUpTexts(), Contains("12.5%"));
    const QImage start = mask.grab().toImage();
    clock.advance(500ms);
    // Half a turn differs and a full second matches, so the picture repeats each second but not
    // each half second.
    EXPECT_NE(mask.grab().toImage(), start);
    clock.advance(500ms);
    EXPECT_EQ(mask.grab().toImage(), start);

    TipView &toast = TipView::getInstance();
    toast.open("正在登录");
    // Opening an open mask does not raise it above the toast, and does not count: one close()
    // below is enough. An empty text leaves the toast's as it is.
    mask.open();
    toast.open("");
    EXPECT_THAT(stage.popUps(), ElementsAre(&mask, &toast));
    EXPECT_THAT(finger.popUpTexts(), ElementsAre("正在登录"));

    toast.close();
    toast.close();
    mask.close();
    EXPECT_THAT(stage.popUps(), IsEmpty());
    EXPECT_EQ(clock.nextDue(), std::nullopt);
}

TEST_F(Alerts, ReportTheButtonButNotATapOutside)
{
    QList<int> answers;
    const auto note = [&](int detail) { answers.append(detail); };
    const QPointer<AlertWithIcon> box = AlertForWarn::show("继续?", "提示", 12, nullptr, note);
    EXPECT_LT(finger.rectOf("取消").x(), finger.rectOf("确定").x());
    // Without the last argument of show(), a tap outside neither closes the box nor reports
    // anything.
    finger.tapAt({5, 5});
    finger.tap("取消");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(box);

    // With true as the last argument a tap outside closes the box, but still without a report, so
    // 8 from the cancel button stays the only answer. The text is shown with its tags, not as
    // markup.
    AlertForError::show("<b>错</b>", "  ", 0, nullptr, note, true);
    finger.tap("<b>错</b>");
    EXPECT_THAT(finger.popUpTexts(), Contains("<b>错</b>"));
    finger.tapAt({5, 5});
    EXPECT_THAT(stage.popUps(), IsEmpty());
    EXPECT_THAT(answers, ElementsAre(8));

    UncaughtErrors errors;
    // A callback that throws must not leave its box open; the error goes to the handler for
    // uncaught ones.
    askYesNo(u"继续?"_s, [] { throw Error(u"坏了"_s); });
    finger.tap("是");
    EXPECT_THAT(errors.messages, ElementsAre("坏了"));
    EXPECT_THAT(stage.popUps(), IsEmpty());
}

TEST_F(Alerts, CutALongTextAndKeepTheirButtonOnScreen)
{
    EXPECT_EQ(AlertForWarn::show(QString(301, u'字'))->text().size(), 300);
    // The last character takes two UTF-16 units, 301 in all. A cut at 300 would split it, so it is
    // dropped whole and 299 remain.
    EXPECT_EQ(AlertForWarn::show(QString(299, u'字') + u"𠮷"_s)->text().size(), 299);

    // 200 characters are below the limit and stay uncut, but 100 lines are too high for the stage:
    // the text scrolls and the button stays put.
    const QString lines = u"行\n"_s.repeated(100);
    AlertForWarn::show(lines);
    EXPECT_TRUE(stage.rect().contains(finger.rectOf("确定")));
    QAccessibleInterface *text = finger.find(lines);
    const int top = text->rect().top();
    finger.drag({360, 700}, {360, 200});
    EXPECT_EQ(text->rect().top(), top - 500);
}

} // namespace

} // namespace zebo::test

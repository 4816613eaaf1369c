/*
 * Puts the shared components on two crowded screens and takes a picture of each state. Few
 * properties are asserted, by reading single pixels: how far a pop-up darkens the screen behind
 * it, and the colour of a tab's underline. The rest is there to be looked at in the saved
 * pictures. Both tests go through `shoot`, which lets the screen settle first, and the order of
 * taps matters because each pop-up is closed before the next one opens.
 */
#include "OnStage.h"
#include "ui/component/Alert.h"
#include "ui/component/CusNumericStepper.h"
#include "ui/component/FormRows.h"
#include "ui/component/IconButton.h"
#include "ui/component/KeypadOverlay.h"
#include "ui/component/LoadingView.h"
#include "ui/component/TextInputs.h"
#include "ui/component/TipView.h"
#include "ui/component/TotalNumLabel.h"
#include "ui/renderer/BarButtons.h"
#include "ui/renderer/ChoiceRows.h"

namespace zebo::test {

namespace {

using Icons = AssetsBitmapData;

/// Paints every shared component, and saves the pictures when ZEBO_GALLERY names a folder.
class Gallery : public OnStage {
protected:
    QImage shoot(const QString &name)
    {
        finger.settle();
        QImage picture = stage.grab().toImage();
        // Without the variable nothing is written, and the pictures serve the pixel checks alone.
        if (const QString folder = qEnvironmentVariable("ZEBO_GALLERY"); !folder.isEmpty()) {
            EXPECT_TRUE(QDir().mkpath(folder) && picture.save(u"%1/%2.png"_s.arg(folder, name)));
        }
        return picture;
    }
};

TEST_F(Gallery, FormsAndPopUps)
{
    auto *quantity = new ItemTextInput(u"数量"_s, Qt::AlignCenter);
    auto *waiters = new ItemLable(u"服务员:"_s);
    auto *note = new ItemTextArea(u"备注"_s);
    auto *search = new TextInputWithSearchButton(u"请输入桌号查询"_s);
    quantity->setText("2.5");
    quantity->setEditAble(false);
    waiters->setText(u"1001,1002,"_s.repeated(8));
    note->setText("少盐，不要香菜。客人对花生过敏，请厨房务必另起一锅。");
    new KeypadOverlay(quantity);
    // The stepper is drawn on a list row, as the menu's rows draw it.
    auto *stepper = new TouchList<int>([](Cell &cell, int) { CusNumericStepper().render(cell, cell.rect(), 0, {}); });
    stepper->setItems({0});
    stepper->setFixedSize(CusNumericStepper::DefaultSize);
    OpenPanel *screen =
        showScreen(VBox{ItemLable::link(u"个人中心"_s, Icons::moreViewUserCenter), quantity, waiters, note, gap(20),
                        ItemLable::button(u"确   定"_s), HBox{margins(20, 20, 20, 0), search}, stretch(),
                        HBox{margins(0, 0, 20, 0), spacing(20), new TotalNumLabel(u"12"_s), stepper,
                             new IconButton(u"合计"_s, Icons::moneyIcon), stretch(), new Button(u"选好了"_s)}});
    screen->setTitle("餐位图");
    screen->setDobButtonLabel("一楼中餐厅及二楼宴会大厅");
    screen->doButton()->setIcon(Icons::weiZhiIcon);
    // A point in the corner of the title bar, where the plain background shows; its undimmed
    // colour is checked first, as `dimming` measures against it.
    const QPoint titleBar(5, 5);
    EXPECT_EQ(shoot("form").pixelColor(titleBar), Theme::PrimaryColor);

    const auto dimming = [&](const QString &name) {
        // The share of blue that the pop-up takes away: 0 when the pixel is unchanged, and 0.5
        // when a blue of 0.8 drops to 0.4.
        return 1 - shoot(name).pixelColor(titleBar).blueF() / Theme::PrimaryColor.blueF();
    };
    finger.tap("数量");
    // The tolerance absorbs the rounding of colour channels to whole steps of 1/255.
    EXPECT_NEAR(dimming("keypad"), 0.5, 0.01);
    // Closes the keypad; left open, its dimming would add to that of the question.
    finger.tap("CE");
    askYesNo(u"注意:只针对本站点所点菜项\n是否确认送单?"_s, {});
    EXPECT_NEAR(dimming("question"), 0.3, 0.01);
    finger.tap("否");
    // Twenty repetitions make a message far longer than usual, to show in the picture how the
    // pop-up copes with it.
    AlertForError::show(u"服务器没有响应，Connection refused。"_s.repeated(20));
    shoot("error");
    finger.tap("确定");
    TipView::getInstance().open("站点设置成功...正在获取班别信息");
    EXPECT_NEAR(dimming("toast"), 0.2, 0.01);
    TipView::getInstance().close();
    LoadingView::getInstance().setValue(12.5);
    LoadingView::getInstance().setText(u"正在同步缓存"_s);
    LoadingView::getInstance().open();
    // Exactly 0: the loading view must leave the title bar's pixel as it was.
    EXPECT_EQ(dimming("mask"), 0);
}

TEST_F(Gallery, ListsAndBars)
{
    struct Requirement {
        QString descript;
        QString codeType;
    };
    auto *states =
        new ButtonBar(ButtonGroupButtonForCategory(), Theme::StateTabsHeight, {{u"已结"_s}, {u"未结"_s}, {u"撤销"_s}});
    auto *shifts = new TouchList<QString>(ItemRendererWithSelectedIcon(), {SelectionMode::Single});
    auto *requirements = new TouchList<Requirement>(ItemRendererForKouwei());
    auto *actions = new ButtonBar(ButtonGroupButtonWithIcon(), Theme::BottomBarHeight,
                                  {{u"点菜"_s, Icons::diancaiIcon}, {u"下单"_s, Icons::xiadanIcon}});
    auto *tabs = new ButtonBar(
        ButtonGroupButtonWithStatusIcon(), Theme::BottomBarHeight,
        {{u"餐位图"_s, Icons::canWeiTuIcon1, Icons::canWeiTuIcon2}, {u"更多"_s, Icons::moreIcon1, Icons::moreIcon2}});
    tabs->setSkin({Theme::FOOTER_BAR_BACKGROUND_COLOR, Theme::TabBarBorderColor});
    shifts->setItems({"早班", "中班", "晚班", "夜宵", "宴会", "客房送餐", "大堂吧"});
    // The third has no `codeType`, and its long text shows how a row deals with a name that is too
    // wide.
    requirements->setItems({{"微辣", "S"}, {"免葱", "0"}, {"清蒸后淋热油另配蒜蓉酱油碟"}});
    countOf(shifts, &ListView::pulledDown);
    showScreen(VBox{states, HBox{shifts, requirements}, actions, tabs})
        ->addRawChild(new TextInputWithSearchIcon(u"账单号桌号快速查询"_s));
    for (const char *name : {"未结", "中班", "餐位图"})
        finger.tap(name);
    // Nobody has tapped these rows, so the state comes from the items: the one with "S" shows as
    // chosen, the one with "0" does not.
    EXPECT_TRUE(finger.isChosen("微辣"));
    EXPECT_FALSE(finger.isChosen("免葱"));

    // `bottomLeft` of a `QRect` still lies inside it, on the last row of pixels, where the chosen
    // tab has its line; 50 pixels to the right is clear of the corner.
    const QPoint underline = finger.rectOf("未结").bottomLeft() + QPoint(50, 0);
    finger.press({100, 300});
    // The finger is not lifted, so the picture catches the list while it is dragged 180 pixels
    // down.
    finger.moveTo({100, 480});
    EXPECT_EQ(shoot("lists").pixelColor(underline), Theme::TabUnderlineColor);
}

} // namespace

} // namespace zebo::test

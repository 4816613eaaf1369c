/*
 * Builds the login form and turns the reports of m_road into toasts, alerts and further screens. A
 * tap on the login button starts the road with the three texts; once they are accepted, the
 * credentials are stored or forgotten as the tick box says. The way to the shift chooser is either
 * direct, through handOff, or by way of WorkStationView, which calls handOff itself. A remembered
 * password may arrive after the form is shown, and m_recall decides whether it may still be filled
 * in.
 */
#include "view/login/LoginView.h"

#include "base/AlertTitles.h"
#include "platform/Browser.h"
#include "session/AppUtil.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "ui/component/Alert.h"
#include "ui/component/IconButton.h"
#include "ui/component/TextInputs.h"
#include "ui/component/TipView.h"
#include "ui/theme/LoginPictures.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Layout.h"
#include "view/MainView.h"
#include "view/ViewUtil.h"
#include "view/login/CashierSelectView.h"
#include "view/login/RadioButton.h"
#include "view/login/WorkStationView.h"
#include "view/more/LinkSettingView.h"
#include "workflow/login/RememberedLogin.h"

namespace zebo {

namespace {

constexpr int ColumnWidth = 480;
constexpr int CaptionHeight = 34;
constexpr int ControlHeight = 68;
constexpr int LinkHeight = 56;
constexpr QColor WaitingColor = rgb(0x9DB5D8);

TextInputWithPrompt *field(const QString &name)
{
    auto *input = new TextInputWithPrompt;
    // The accessible name is also the caption that captioned reads, so it must be set before
    // arrange runs.
    input->setAccessibleName(name);
    input->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
    return input;
}

LayoutItem captioned(TextInputWithPrompt *input)
{
    auto *caption = new Label(input->accessibleName(), {.size = 21});
    caption->setContentsMargins(4, 0, 0, 0);
    // Each field takes 34 + 68 + 12 = 114 of the column's height, so the three together need 342.
    return VBox{fixed(CaptionHeight, caption), fixed(ControlHeight, input), gap(12)};
}

Skin loginSkin(bool isWaiting)
{
    return {.background = isWaiting ? WaitingColor : Theme::PrimaryColor, .radius = Theme::CornerRadius};
}

void offerNewVersion(const QString &link)
{
    // The link is copied into the callback, which may run after this function has returned and its
    // reference is gone.
    AlertWithIcon::show(u"发现新版本，是否立即更新"_s, {}, AlertWithIcon::OK, nullptr, [link] { Browser::open(link); });
}

} // namespace

LoginView::LoginView()
    : m_hotelCode(field(u"酒店代码"_s))
    , m_userCode(field(u"用户名"_s))
    , m_password(field(u"密码"_s))
    , m_login(new Button(u"登录"_s))
    , m_remember(new RadioButton(u"记住密码"_s))
{
    m_password->setDisplayAsPassword(true);
    arrange();
    // The listeners are in place before the button can start an attempt, so no report is missed.
    followRoad();
    // A damaged settings file is told, and must not keep the screen from being built.
    catchUncaught([this] { recallLastLogin(); });
    m_userCode->setFocus();

    listen(m_login, &Button::clicked, this, [this] {
        m_road.start({m_hotelCode->text(), m_userCode->text(), m_password->text()});
    });
    // Whoever picks the device up after the log-out must not be one tap from this user's rights.
    AppUtil::onNewLogin({this, [this] {
                             if (!m_remember->isSelected())
                                 m_password->setText({});
                         }});
}

void LoginView::arrange()
{
    LoginPictures pictures = LoginPictures::take();
    auto *settings = new IconButton(u"连接设置"_s, pictures.settings());
    listen(settings, &Button::clicked, this, &LoginView::openSettings);
    settings->setFixedHeight(LinkHeight);
    m_remember->setFixedHeight(LinkHeight);
    m_login->setSkin(loginSkin(false));
    m_login->setTextStyle({.size = Theme::LargeFontSize, .color = Theme::DEFAULT_COLOR_WHITE});

    const VBox column{
        stretch(2),
        new Image(pictures.welcome()),
        stretch(),
        captioned(m_hotelCode),
        captioned(m_userCode),
        captioned(m_password),
        gap(20),
        fixed(ControlHeight, m_login),
        gap(14),
        aligned(Qt::AlignHCenter, settings),
        aligned(Qt::AlignHCenter, m_remember),
        stretch(4),
    };
    Control *panel = column.toPanel();
    // On a wide screen the column stops growing at 480, and the stretches on both sides keep it
    // centred.
    panel->setMaximumWidth(ColumnWidth);
    auto *background = new Image(pictures.background(), Image::Scale::Stretch);
    HBox{margins(20, 12, 20, 0), stretch(), grow(panel, ColumnWidth), stretch()}.attachTo(background);
    VBox{grow(background)}.attachTo(this);
}

void LoginView::recallLastLogin()
{
    m_hotelCode->setText(EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::HOTEL_OR_GROUP_CODE).orEmpty());
    const Text username =
        RememberedLogin::recall({m_recall, [this](const QString &password) { m_password->setText(password); }});
    m_userCode->setText(username.orEmpty());
    // The box is ticked when a user name comes back, so the next accepted login is remembered
    // again unless the user unticks it.
    m_remember->setSelected(username.isPresent());
    // Typing a user name or password drops a recalled password still on its way, which would
    // overwrite the input or belong to another user. The listeners come after the setText calls
    // above, which could otherwise count as typing.
    for (const TextInputWithPrompt *input : {m_userCode, m_password})
        listen(input, &TextInput::changed, this, [this] { m_recall.renew(); });
}

void LoginView::followRoad()
{
    listen(&m_road, &LoginRoad::runningChanged, this, [this](bool running) { m_login->setSkin(loginSkin(running)); });
    listen(&m_road, &LoginRoad::progress, this, [](const QString &text) { TipView::getInstance().open(text); });
    listen(&m_road, &LoginRoad::progressEnded, this, [] { TipView::getInstance().close(); });
    listen(&m_road, &LoginRoad::accepted, this, &LoginView::rememberLogin);
    listen(&m_road, &LoginRoad::stopped, this,
           [](const QString &text, const QString &title) { AlertForWarn::show(text, title); });
    listen(&m_road, &LoginRoad::notice, this,
           [](const QString &text, const QString &title) { AlertForWarn::show(text, title); });
    listen(&m_road, &LoginRoad::newVersionFound, this, offerNewVersion);
    listen(&m_road, &LoginRoad::workStationNeeded, this,
           [] { ViewUtil::mainView->pushView<WorkStationView>()->initData(); });
    listen(&m_road, &LoginRoad::shiftNeeded, this, CashierSelectView::handOff);
    listen(&m_road, &LoginRoad::bizDateChanged, this, &LoginView::showBizDateNotice);
}

void LoginView::openSettings()
{
    // The way out of an attempt that hangs on a wrong address.
    m_road.cancel();
    ViewUtil::mainView->pushView<LinkSettingView>()->initData();
}

void LoginView::rememberLogin(const Credentials &credentials)
{
    // Runs on the accepted report, not on the tap, so a refused attempt does not touch what is
    // stored. An unticked box drops an earlier remembered login instead of leaving it in place.
    if (m_remember->isSelected())
        RememberedLogin::remember(credentials.userCode, credentials.password);
    else
        RememberedLogin::forget();
}

void LoginView::showBizDateNotice()
{
    // The flag is true while the notice is open. The first report finds false, sets true and shows
    // the notice; further ones return here until closing it sets false again, so alerts do not
    // pile up.
    if (std::exchange(m_isOnlyOneWnd, true))
        return;
    AlertForWarn::show(u"餐饮营业日期发生变化，请重新登入!"_s, AlertTitle::Hint, AlertWithIcon::OK, nullptr,
                       {this, [this] { m_isOnlyOneWnd = false; }});
}

} // namespace zebo

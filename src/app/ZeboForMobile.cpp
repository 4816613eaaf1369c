#include "app/ZeboForMobile.h"

#include "base/AppEvent.h"
#include "base/Console.h"
#include "platform/Browser.h"
#include "platform/FontConfiguration.h"
#include "remote/service/ExceptUtil.h"
#include "session/AppUtil.h"
#include "ui/component/Alert.h"
#include "ui/component/LoadingView.h"
#include "ui/theme/Assets.h"
#include "ui/theme/AssetsBitmapData.h"
#include "ui/theme/LoginPictures.h"
#include "ui/toolkit/CommitPass.h"
#include "ui/toolkit/Style.h"
#include "ui/toolkit/SystemPrintJob.h"
#include "view/MainView.h"
#include "view/ViewUtil.h"
#include "view/canweitu/Navigation.h"
#include "view/login/LoginView.h"
#include "workflow/config/LoadConfig.h"
#include "workflow/printing/PrintWarning.h"
#include "workflow/update/MySin.h"

#include <QFontMetrics>

#include <future>

namespace zebo {

namespace {

/// Reads the fonts of the screens on a thread of its own while the icons are drawn: the first text waits for them.
std::future<void> startLoadingFonts()
{
    return std::async(std::launch::async, [] {
        FontConfiguration::awaitReading();
        QFontMetrics(TextStyle{}.font()).horizontalAdvance(u"登录"_s);
    });
}

void readConfiguration()
{
    LoadConfig::load();
    ExceptUtil::start();
}

} // namespace

ZeboForMobile::ZeboForMobile()
{
    const std::future<void> fonts = startLoadingFonts();
    LoginPictures::prepare();
    startUpdateNotice();
    setWindowTitle(u"酒店餐饮移动点菜"_s);
    setWindowIcon(Assets::applicationIcon());
    setBorderColor(Theme::WindowBorderColor);
    Style::setDefaultTextColor(Theme::TextColor);
    AssetsBitmapData::initBitmapData();
    hookBusyMask();
    installSystemPrintJob();
    app = this;

    setUncaughtErrorHandler([](const QString &message) { AlertForError::show(message); });
    PrintWarning::setHandler(
        {this, [](const QString &message, const QString &title) { AlertForWarn::show(message, title); }});
    // Queued, because the busy mask falls for a moment between two chained calls.
    listen(this, &Stage::popUpRemoved, this, &ZeboForMobile::followLink, Qt::QueuedConnection);
    setContent(new MainView);
    ViewUtil::mainView->pushView<LoginView>();
}

ZeboForMobile::~ZeboForMobile()
{
    setUncaughtErrorHandler({});
    app = nullptr;
}

void ZeboForMobile::paintEvent(QPaintEvent *event)
{
    Stage::paintEvent(event);
    // Reading the configuration tests the database by writing to it: the login screen does not wait for the disk.
    if (!std::exchange(m_hasShown, true))
        CommitPass::callLater({this, readConfiguration});
}

void ZeboForMobile::startUpdateNotice()
{
    const auto offer = [](const UpdateNotice &update) {
        AlertForWarn::show(update.descript, update.title, AlertWithIcon::OK, nullptr,
                           [update] { Browser::open(update.url.orEmpty()); });
    };
    MySin::getInstance().erase({this, offer}, [](const UpdateNotice &failure) { consoleLine(failure.toJson()); });
}

void ZeboForMobile::hookBusyMask()
{
    const auto open = [](const AppEvent &event) {
        LoadingView &mask = LoadingView::getInstance();
        mask.setText(event.text);
        mask.setValue(event.value);
        mask.open();
    };
    AppEventDispatcher &events = AppEventDispatcher::getInstance();
    events.addEventListener(AppEvent::MASK_ADD, {this, open});
    events.addEventListener(AppEvent::MASK_REMOVE, {this, [] { LoadingView::getInstance().close(); }});
}

void ZeboForMobile::invoke(const QStringList &arguments)
{
    const std::optional<InvocationLink> link = InvocationLink::parse(arguments);
    if (!link || !AppUtil::isLogined)
        return;
    m_waitingLink = link;
    followLink();
}

void ZeboForMobile::followLink()
{
    if (!popUps().isEmpty())
        return;
    const std::optional<InvocationLink> link = std::exchange(m_waitingLink, {});
    if (!link || !AppUtil::isLogined)
        return;
    try {
        openMyOrder({.accnt = link->accnt, .tableNo = link->tableNo, .pcCode = link->pcCode});
    } catch (const std::exception &error) {
        consoleLine(u"Link dropped: "_s + QString::fromUtf8(error.what()));
    }
}

} // namespace zebo

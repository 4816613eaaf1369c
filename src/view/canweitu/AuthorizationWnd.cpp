#include "view/canweitu/AuthorizationWnd.h"

#include "record/entity/User.h"
#include "remote/facade/PosSystemFacade.h"
#include "session/UserManager.h"
#include "ui/component/Alert.h"
#include "ui/component/FormRows.h"

#include <QLocale>

namespace zebo {

AuthorizationWnd::AuthorizationWnd()
    : CusPanel(u"权限认证"_s)
    , m_account(new ItemTextInput(u"账号: "_s, Qt::AlignLeft))
    , m_password(new ItemTextInput(u"密码: "_s, Qt::AlignLeft))
{
    m_password->setIsPassword(true);
    setContent(VBox{m_account, m_password});
}

void AuthorizationWnd::init()
{
    m_request.renew();
    m_account->setText({});
    m_password->setText({});
}

void AuthorizationWnd::doButton_clickHandler()
{
    if (m_account->text().isEmpty() || m_password->text().isEmpty())
        return;
    const auto supervisor = make<User>();
    supervisor->set_hotelGroupId(UserManager::getHotelGroupId());
    supervisor->set_hotelId(UserManager::getHotelId());
    supervisor->set_code(QLocale().toUpper(m_account->text()));
    supervisor->set_password(m_password->text());
    PosSystemFacade::saveLogAndAuthorization(supervisor, authCode,
                                             {m_request, [this](const Text &answer) { takeAnswer(answer); }});
}

void AuthorizationWnd::backButton_clickHandler()
{
    init();
    popView();
    emit back();
}

void AuthorizationWnd::takeAnswer(const Text &answer)
{
    if (answer != "授权成功") {
        AlertForWarn::show(answer, u"提示"_s);
        return;
    }
    // The way back from the next screen leads here, where one more tap would approve again.
    m_password->setText({});
    emit authorizationSuccess();
}

} // namespace zebo

#include "session/UserManager.h"

#include "session/UserManagerContainer.h"

namespace zebo {

namespace {

struct State {
    QDateTime bizDate;
    QDateTime currentDate;
    std::shared_ptr<IUserManagerContainer> container = std::make_shared<UserManagerContainer>();
};

State &state()
{
    static State instance;
    return instance;
}

} // namespace

QDateTime UserManager::bizDate()
{
    return state().bizDate;
}

void UserManager::setBizDate(const QDateTime &date)
{
    state().bizDate = date;
    dispatcher.dispatchEvent({BIZ_DATE_CHANGED});
}

QDateTime UserManager::currentDate()
{
    return state().currentDate;
}

void UserManager::setCurrentDate(const QDateTime &date)
{
    state().currentDate = date;
}

void UserManager::setUserManager(std::shared_ptr<IUserManagerContainer> container)
{
    state().container = container ? std::move(container) : std::make_shared<UserManagerContainer>();
}

void UserManager::clearUserManager()
{
    container().clear();
    state().container.reset();
}

bool UserManager::checkAuthAndAlert(const Text &codes, bool isWarning)
{
    return checkAuth(codes, true, isWarning) != u"0";
}

IUserManagerContainer &UserManager::container()
{
    if (!state().container)
        throw Error(u"会话已清除, 请重新登录"_s);
    return *state().container;
}

} // namespace zebo

#pragma once

#include "base/Text.h"

/// The titles over the handheld's messages and questions, for every layer that has one to give.
///
/// The three spellings of 提示信息 differ only in their colon; each message keeps the one that its waiters know.
namespace zebo::AlertTitle {

/// The title of most messages and questions.
inline const QString Hint = u"提示"_s;
inline const QString Notice = u"提示信息:"_s;
inline const QString NoticeWithoutColon = u"提示信息"_s;
inline const QString NoticeWideColon = u"提示信息："_s;
/// Over the notice that the business date has changed.
inline const QString Reminder = u"信息提醒"_s;
/// Over a login that failed while the code tables were downloaded.
inline const QString ErrorHint = u"错误提示"_s;
/// Over a print that failed.
inline const QString PrintFailed = u"打印出错"_s;

} // namespace zebo::AlertTitle

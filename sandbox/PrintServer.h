#pragma once

#include "sandbox/Database.h"
#include "sandbox/Switchboard.h"

#include <QTcpServer>

namespace zebo::sandbox {

/// The print server. A frame, in both directions, is "C", the length of its content in UTF-16 units, ":" and the
/// content, all in UTF-8; the content's fields are joined by "|".
class PrintServer : public QTcpServer {
public:
    /// Throws `Error` when it cannot listen.
    PrintServer(Database &db, Switchboard &switchboard, const Options &options);

    quint16 port() const { return serverPort(); }
    const QStringList &receipts() const { return m_receipts; }
    void setOutOfPaper(bool outOfPaper) { m_outOfPaper = outOfPaper; }

private:
    void accept();
    void readFrames(QTcpSocket *socket, QString &buffer);
    void serve(QTcpSocket *socket, const QStringList &fields);
    void print(const QStringList &fields);

    Database &m_db;
    Switchboard &m_switchboard;
    Callback<QString> m_onReceipt;
    QStringList m_receipts;
    bool m_outOfPaper = false;
};

} // namespace zebo::sandbox

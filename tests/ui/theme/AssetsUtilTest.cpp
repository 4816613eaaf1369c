/*
 * Checks how asset packs are found, fetched and installed, against a local HTTP server that the
 * test answers by hand. check() fetches a description and compares its version with the stored
 * record; update() then fetches the pack that the description names. Both end in an event, which
 * the fixture keeps as the outcome. The storage is compared as a whole, so leftover files show up
 * as well as missing ones.
 */
#include "ui/theme/AssetsUtil.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "support/HttpServer.h"
#include "support/Test.h"

#include <QDirIterator>

#include <zip.h>

namespace zebo::test {

namespace {

using Contents = std::map<QString, QByteArray>;

/// Stored without compression, so that a test can find an entry's bytes and damage them.
QByteArray zipOf(const Contents &entries)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"pack.zip"_s);
    zip_t *archive = zip_open(qPrintable(path), ZIP_CREATE, nullptr);
    for (const auto &[name, content] : entries) {
        // The last argument leaves the buffer with the caller, and libzip reads it only in
        // zip_close(). The entries must therefore outlive that call, and the file can be read only
        // after it.
        zip_source_t *source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, qUtf8Printable(name), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return Files::read(path);
}

QByteArray describe(const QByteArray &version, const QString &url = u"pack.zip"_s)
{
    return "<update xmlns='urn:assets'><versionNumber>" + version + "</versionNumber><url>" + url.toUtf8()
           + "</url></update>";
}

// Maps relative paths to contents. Hidden files are included, so a temporary file left behind
// would make a comparison fail.
Contents storedFiles()
{
    const QDir storage(Folders::storage());
    Contents files;
    for (QDirIterator file(storage.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        files[storage.relativeFilePath(path)] = Files::read(path);
    }
    return files;
}

class AssetUpdate : public testing::Test {
protected:
    AssetUpdate()
    {
        for (const char *type : {"checkResult", "checkFault", "updateResult", "updateFault"})
            assets.addEventListener(type, [this](const AssetsEvent &event) { outcome = event; });
        // An asset from before the update: it must vanish when a pack is installed and survive
        // when one fails.
        Files::write(Folders::storage() + u"/assets/old.png"_s, "old");
    }

    // Puts the server's address into the installed configuration. It is a separate step, because
    // one test needs the state without a service.
    void nameTheService() const
    {
        const QString path = Folders::installation() + u"/application.xml"_s;
        Files::write(path, Files::read(path).replace("<assetService>", "<assetService>" + server.url().toUtf8()));
    }

    /// Answers the one request that is expected, and gives the event in which it ends.
    AssetsEvent answer(const QByteArray &target, const QByteArray &content, int status)
    {
        // Cleared first, so that an event from an earlier request cannot pass for the end of this
        // one.
        outcome = {};
        const HttpExchange &request = server.next();
        EXPECT_EQ(request.target, target);
        request.reply(content, status);
        EXPECT_TRUE(waitForQuietNetwork());
        return outcome;
    }

    AssetsEvent check(const QByteArray &description, int status = 200)
    {
        assets.check();
        return answer("/zebo/assetsupdate.xml", description, status);
    }

    // Needs a preceding check() that offered a pack. The relative pack.zip is resolved against the
    // address of the description, hence the folder in the target.
    AssetsEvent update(const QByteArray &pack, int status = 200)
    {
        assets.update();
        return answer("/zebo/pack.zip", pack, status);
    }

    HttpServer server;
    AssetsUtil &assets = AssetsUtil::getInstance();
    AssetsEvent outcome;
};

} // namespace

TEST_F(AssetUpdate, NothingIsAskedWithoutAService)
{
    assets.check();
    assets.update();
    EXPECT_EQ(HttpClient::requestsInFlight(), 0);
    EXPECT_EQ(outcome.type, u""_s);
}

TEST_F(AssetUpdate, APackReplacesTheAssetsAndStaysInsideTheStorage)
{
    nameTheService();
    int progress = 0;
    assets.addEventListener(u"updateProgress"_s, [&](const AssetsEvent &event) { progress = event.progressValue; });
    const QString outside = QDir::cleanPath(Folders::storage() + u"/../outside"_s);

    ASSERT_TRUE(check(describe("2")).available);
    // The first three names lead out of the storage and are skipped without failing the pack. The
    // sixth resolves to assets/..b.png, which is inside: its name merely begins with dots. The
    // folder entry and the empty file write nothing.
    const QByteArray pack = zipOf({{u"../outside"_s, "x"},
                                   {u"assets/../../outside"_s, "x"},
                                   {outside, "x"},
                                   {u"assets/"_s, ""},
                                   {u"assets/empty.png"_s, ""},
                                   {u"assets/a/../..b.png"_s, "b"},
                                   {u"assets/菜/new.png"_s, "new"}});
    EXPECT_EQ(update(pack).type, u"updateResult"_s);

    // The old picture is gone, and the description is stored as the record for the next check.
    EXPECT_EQ(storedFiles(), (Contents{{u"assets/..b.png"_s, "b"},
                                       {u"assets/菜/new.png"_s, "new"},
                                       {u"assetsupdate.xml"_s, describe("2")}}));
    EXPECT_FALSE(QFile::exists(outside));
    EXPECT_EQ(progress, 100);
    EXPECT_EQ(assets.curVersionNumber, u"2"_s);
}

TEST_F(AssetUpdate, AnUpdateIsDueUnlessTheRecordNamesThePublishedVersion)
{
    nameTheService();
    // Versions are compared for equality, not order: a record of 3 makes a published 2 due. An
    // unreadable record counts as none.
    for (const auto &[record, due] : {std::pair{describe("3"), true}, {"<cut", true}, {describe("2"), false}}) {
        Files::write(Folders::storage() + u"/assetsupdate.xml"_s, record);
        const AssetsEvent event = check(describe("2"));
        EXPECT_EQ(event.type, u"checkResult"_s);
        EXPECT_EQ(event.available, due) << record.data();
    }

    ASSERT_TRUE(check(describe("4")).available);
    EXPECT_EQ(check("no XML").type, u"checkFault"_s);
    EXPECT_EQ(check(describe("4"), 404).type, u"checkFault"_s);
    // The failed checks have withdrawn the offer of version 4, so there is nothing to fetch.
    assets.update();
    EXPECT_EQ(HttpClient::requestsInFlight(), 0);
}

TEST_F(AssetUpdate, AnAbsoluteAddressIsUsedAsItStands)
{
    nameTheService();
    for (const auto security : {HttpServer::Plain, HttpServer::TrustedTls}) {
        HttpServer mirror(security);
        // The description still comes from the first server; only the pack is asked of the mirror,
        // over plain HTTP and then TLS.
        check(describe("2", mirror.url(u"/packs/2.zip"_s)));
        assets.update();
        EXPECT_EQ(mirror.next().target, "/packs/2.zip");
    }
}

TEST_F(AssetUpdate, AFailedUpdateLeavesTheInstalledAssets)
{
    nameTheService();
    // One check serves all five cases: a failed update keeps the offer, so update() can be
    // repeated.
    check(describe("2"));
    const QByteArray good = zipOf({{u"assets/a.png"_s, "first"}, {u"assets/b.png"_s, "second"}});
    const struct {
        const char *fault;
        QByteArray pack;
        int status = 200;
    } cases[] = {
        {"refused", good, 500},
        {"no bytes", ""},
        {"cut short", good.left(good.size() / 2)},
        {"wrong checksum", QByteArray(good).replace("second", "sekond")},
        {"cannot be written", zipOf({{u"assets/a"_s, "file"}, {u"assets/a/b.png"_s, "below a file"}})},
    };
    for (const auto &[fault, pack, status] : cases) {
        EXPECT_EQ(update(pack, status).type, u"updateFault"_s) << fault;
        EXPECT_EQ(storedFiles(), (Contents{{u"assets/old.png"_s, "old"}})) << fault;
    }
}

} // namespace zebo::test

#include "Languages.h"
#include "Layout.h"
#include "ScreenReader.h"
#include "SheetHost.h"

#include <QtCore/qdir.h>
#include <QtCore/qprocess.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qopenglcontext.h>
#include <QtNetwork/qtcpserver.h>
#include <QtNetwork/qtcpsocket.h>
#include <QtQml/qqmlcontext.h>

#include <algorithm>
#include <csignal>

namespace TQFoundation {
namespace {

using Testing::Layout;
using Testing::ScreenReader;

class BrowserSheet : public Testing::SheetHost
{
protected:
    BrowserSheet()
    {
        qInstallMessageHandler(passOverTheEngine);
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        server.start(QStringLiteral(SYSTEM_PYTHON), {QStringLiteral(SUPPORT_FOLDER "/web_server.py"), programs.path()});
        EXPECT_TRUE(comes([this] { return server.canReadLine(); }));
        const QList<QByteArray> ports = server.readLine().trimmed().split(' ');
        plain = u"http://127.0.0.1:" + QString::fromLatin1(ports.value(0));
        secure = u"https://127.0.0.1:" + QString::fromLatin1(ports.value(1));
    }

    ~BrowserSheet() override
    {
        root->dismiss();
        slide();
        server.closeWriteChannel();
        server.waitForFinished();
    }

    void browse(const QString &url)
    {
        const auto browser = desktop.makeInAppBrowser(QUrl(url));
        browser->setPreferredControlTintColor(Color::systemRed());
        TQMore::topViewController()->present(browser);
        slide();
    }

    // Opens a page and waits until it has been loaded, or something has come in its place.
    void load(const QString &url)
    {
        browse(url);
        ASSERT_TRUE(web());
        EXPECT_TRUE(comes([this] { return isProblemShown() || !web()->property("loading").toBool(); }));
        settle();
    }

    QQuickItem *web() const { return anyWeb(window->contentItem()); }

    /// What the sheet shows and may show.
    QObject *page() const { return qmlContext(web())->contextObject()->property("page").value<QObject *>(); }

    bool mayOpen(const char *address, bool isMainFrame) const
    {
        bool may = false;
        EXPECT_TRUE(QMetaObject::invokeMethod(page(), "mayOpen", Q_RETURN_ARG(bool, may),
                                              Q_ARG(QUrl, QUrl(QLatin1String(address))), Q_ARG(bool, isMainFrame)));
        return may;
    }

    QString siteOf(const char *address) const
    {
        QString site;
        EXPECT_TRUE(QMetaObject::invokeMethod(page(), "siteOf", Q_RETURN_ARG(QString, site),
                                              Q_ARG(QUrl, QUrl(QString::fromUtf8(address)))));
        return site;
    }

    QString title() const { return web()->property("title").toString(); }
    bool isTitled(const char *text) const
    {
        return comes([this, text] { return title() == QLatin1String(text); });
    }
    bool isProblemShown() const { return button("Try Again"); }

    // The processes that show pages: each is forked from one that this process has started for that.
    static QList<qint64> renderers()
    {
        QList<qint64> found;
        const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
        for (const QString &process : processes) {
            const qint64 parent = parentOf(process.toLongLong());
            if (parent != QCoreApplication::applicationPid() && parentOf(parent) == QCoreApplication::applicationPid()
                && read(process.toLongLong(), "cmdline").contains("QtWebEngineProcess"))
                found += process.toLongLong();
        }
        return found;
    }

    static constexpr const char *notLoaded = "This page could not be loaded. Check your connection and try again.";

    QProcess server;
    QString plain;
    QString secure;

private:
    static QQuickItem *anyWeb(const QQuickItem *from)
    {
        const QList<QQuickItem *> children = from->childItems();
        for (QQuickItem *child : children) {
            if (child->inherits("QQuickWebEngineView"))
                return child;
            if (QQuickItem *inside = anyWeb(child))
                return inside;
        }
        return nullptr;
    }

    static QByteArray read(qint64 process, const char *what)
    {
        QFile file(QStringLiteral("/proc/%1/%2").arg(process).arg(QLatin1String(what)));
        return process > 0 && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static qint64 parentOf(qint64 process)
    {
        const QByteArray status = read(process, "status");
        const qsizetype at = status.indexOf("PPid:\t");
        return at < 0 ? 0 : status.mid(at + 6, status.indexOf('\n', at) - at - 6).toLongLong();
    }
};

TEST_F(BrowserSheet, ShowsAPageUnderItsHostAndNotUnderItsTitle)
{
    load(plain);
    EXPECT_TRUE(isTitled("Bank of Anywhere"));
    EXPECT_TRUE(text(plain.toUtf8().constData()));
    EXPECT_FALSE(text("Bank of Anywhere"));
    EXPECT_FALSE(isProblemShown());
    EXPECT_TRUE(QOpenGLContext::globalShareContext());
}

TEST_F(BrowserSheet, ItsButtonsAreIconsInTheTint)
{
    browse(plain);
    for (const char *name : {"Close", "Back", "Reload"}) {
        const QList<QQuickItem *> parts = button(name)->findChildren<QQuickItem *>();
        const auto strokes = std::ranges::count_if(parts, [](const QQuickItem *part) {
            const auto color = part->property("color").value<QColor>();
            return part->inherits("QQuickRectangle") && part->height() == 2 && color.red() > 150 && color.green() < 100;
        });
        EXPECT_EQ(strokes, 2) << name;
        EXPECT_GE(button(name)->width(), 44);
        EXPECT_GE(button(name)->height(), 44);
    }
}

TEST_F(BrowserSheet, NothingIsLoadedBeforeItIsPresented)
{
    const auto browser = desktop.makeInAppBrowser(QUrl(plain));
    browser->setPreferredControlTintColor(Color::systemRed());
    settle();
    EXPECT_TRUE(renderers().isEmpty());
    EXPECT_FALSE(web());
}

TEST_F(BrowserSheet, TheCloseButtonEscapeAndTheBackKeyCloseIt)
{
    for (const QString &page : {plain, QString(plain + u"/keys")}) {
        load(page);
        click(button("Close"));
        EXPECT_FALSE(isShown());
        slide();
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Back}) {
            load(page);
            QTest::keyClick(static_cast<QWindow *>(window.get()), key);
            EXPECT_FALSE(isShown()) << "the page keeps no key to itself";
            slide();
        }
    }
}

TEST_F(BrowserSheet, ASlowPageShowsItsProgressAndThenItself)
{
    browse(plain + u"/slow");
    ASSERT_TRUE(web()->property("loading").toBool());
    EXPECT_TRUE(isTitled("slow"));
    EXPECT_TRUE(comes([this] { return !web()->property("loading").toBool(); }));
}

TEST_F(BrowserSheet, WithoutAServerItSaysSo)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    load(url);
    EXPECT_TRUE(text(notLoaded));
    EXPECT_TRUE(text(url.toUtf8().constData())) << "whose page it would have been";
}

TEST_F(BrowserSheet, TryAgainLoadsThePageOnceMore)
{
    QTcpServer late;
    ASSERT_TRUE(late.listen(QHostAddress::LocalHost));
    const quint16 port = late.serverPort();
    late.close();
    load(QStringLiteral("http://127.0.0.1:%1").arg(port));
    EXPECT_TRUE(text(notLoaded));
    ASSERT_TRUE(late.listen(QHostAddress::LocalHost, port));
    QObject::connect(&late, &QTcpServer::newConnection, &late, [&late] {
        QTcpSocket *const socket = late.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            if (!socket->readAll().endsWith("\r\n\r\n"))
                return;
            socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<title>there</title>");
            socket->disconnectFromHost();
        });
    });
    click(button("Try Again"));
    EXPECT_TRUE(isTitled("there"));
    EXPECT_FALSE(isProblemShown());
    EXPECT_TRUE(web()->isVisible());
    EXPECT_TRUE(web()->hasActiveFocus()) << "and has the keys";
}

TEST_F(BrowserSheet, ACertificateThatNobodySignedIsNotAccepted)
{
    load(secure);
    EXPECT_TRUE(text("The connection to this site is not secure, so the page was not opened."));
    EXPECT_NE(title(), QStringLiteral("Bank of Anywhere"));
    click(button("Try Again"));
    ASSERT_TRUE(comes([this] { return isProblemShown(); }));
    EXPECT_TRUE(text("The connection to this site is not secure, so the page was not opened."));
}

TEST_F(BrowserSheet, APageWhoseProcessDiesCanBeLoadedAgain)
{
    load(plain);
    ASSERT_TRUE(isTitled("Bank of Anywhere"));
    kill(static_cast<pid_t>(web()->property("renderProcessPid").toLongLong()), SIGKILL);
    ASSERT_TRUE(comes([this] { return isProblemShown(); }));
    EXPECT_TRUE(text("This page has stopped working."));
    click(button("Try Again"));
    EXPECT_TRUE(comes([this] { return !isProblemShown() && !web()->property("loading").toBool(); }));
    EXPECT_TRUE(isTitled("Bank of Anywhere"));
    EXPECT_TRUE(web()->isVisible());
}

TEST_F(BrowserSheet, AServerThatNeverAnswersIsGivenThirtySeconds)
{
    browse(plain + u"/silent");
    platform->advance(29.9);
    settle();
    EXPECT_FALSE(isProblemShown());
    platform->advance(0.2);
    settle();
    EXPECT_TRUE(text("This page takes too long to load."));
    EXPECT_FALSE(web()->isVisible()) << "no blank page";
    EXPECT_TRUE(comes([this] { return !web()->property("loading").toBool(); }));
    EXPECT_TRUE(isProblemShown());
}

TEST_F(BrowserSheet, OfAPageThatNeverEndsStaysWhatIsThere)
{
    browse(plain + u"/endless");
    ASSERT_TRUE(isTitled("endless"));
    ASSERT_TRUE(comes([this] { return web()->property("contentsSize").toSizeF().height() > 1000; }));
    platform->advance(30);
    settle();
    EXPECT_TRUE(text("This page takes too long to load."));
    EXPECT_TRUE(web()->isVisible());
    EXPECT_TRUE(comes([this] { return !web()->property("loading").toBool(); }));
}

TEST_F(BrowserSheet, APageThatKeepsItsProcessBusyIsClosedAtOnce)
{
    for (const char *page : {"/busy", "/busy-at-once"}) {
        browse(plain + QLatin1String(page));
        QTest::qWait(600); // until it is
        click(button("Close"));
        EXPECT_FALSE(isShown());
        slide();
        EXPECT_TRUE(comes([] { return renderers().isEmpty(); })) << page;
    }
}

TEST_F(BrowserSheet, RedirectsAreFollowedAndEndlessOnesAreNot)
{
    load(plain + u"/redirect");
    EXPECT_TRUE(isTitled("Bank of Anywhere"));
    click(button("Close"));
    slide();
    load(plain + u"/round");
    EXPECT_TRUE(text(notLoaded));
}

TEST_F(BrowserSheet, APageOfManyScriptsIsShown)
{
    load(plain + u"/scripts");
    EXPECT_TRUE(isTitled("scripts"));
}

TEST_F(BrowserSheet, AnErrorPageOfTheServerIsShownAndAnEmptyOneReplaced)
{
    load(plain + u"/not-found");
    EXPECT_TRUE(isTitled("not found"));
    QTest::qWait(1000); // no message comes
    EXPECT_FALSE(isProblemShown());
    click(button("Close"));
    slide();
    load(plain + u"/empty-error");
    EXPECT_TRUE(comes([this] { return text(notLoaded) != nullptr; }));
}

TEST_F(BrowserSheet, WhatAPageLogsIsNotHeard)
{
    load(plain + u"/loud");
    EXPECT_TRUE(isTitled("loud"));
}

TEST_F(BrowserSheet, DialogsDoNotInterrupt)
{
    load(plain + u"/dialogs");
    EXPECT_TRUE(isTitled("went on"));
    click(button("Close"));
    slide();
    load(plain + u"/password");
    EXPECT_TRUE(isTitled("no entry"));
}

TEST_F(BrowserSheet, APageGetsNoPermissions)
{
    load(plain + u"/ask");
    EXPECT_TRUE(isTitled("denied"));
}

TEST_F(BrowserSheet, APageOpensNoWindowsAndNoPrograms)
{
    for (const char *page : {"/windows", "/programs", "/files"}) {
        load(plain + QLatin1String(page));
        EXPECT_TRUE(isTitled("tried")) << page;
        EXPECT_EQ(QGuiApplication::topLevelWindows().size(), 1) << page;
        EXPECT_TRUE(platform->calls.filter(QStringLiteral("openUrl(")).isEmpty()) << page;
        EXPECT_EQ(web()->property("url").toUrl(), QUrl(plain + QLatin1String(page)));
        click(button("Close"));
        slide();
    }
}

TEST_F(BrowserSheet, AFrameMayShowWhatThePageMadeItself)
{
    load(plain + u"/frames");
    EXPECT_TRUE(isTitled("frames"));
    EXPECT_FALSE(isProblemShown());
}

TEST_F(BrowserSheet, OnlyTheWebTakesThePagesPlace)
{
    browse(plain + u"/hello");
    for (const char *address : {"https://links.example", "http://links.example", "HTTP://links.example/a"}) {
        EXPECT_TRUE(mayOpen(address, true)) << address;
        EXPECT_TRUE(mayOpen(address, false)) << address;
    }
    for (const char *address : {"about:blank", "blob:http://links.example/1", "data:text/html,page"}) {
        EXPECT_FALSE(mayOpen(address, true)) << address;
        EXPECT_TRUE(mayOpen(address, false)) << address;
    }
    for (const char *address : {"file:///etc/passwd", "javascript:alert()", "mailto:a@b.example", "tel:1", "qrc:/x",
                                "view-source:http://links.example", "chrome://version", "ftp://links.example", ""}) {
        EXPECT_FALSE(mayOpen(address, true)) << address;
        EXPECT_FALSE(mayOpen(address, false)) << address;
    }
}

TEST_F(BrowserSheet, ThePagesNameIsItsHostAndSaysWhereNothingIsEncrypted)
{
    browse(plain + u"/hello");
    EXPECT_EQ(siteOf("https://links.example/a?b#c"), QStringLiteral("links.example"));
    EXPECT_EQ(siteOf("http://links.example:8080/"), QStringLiteral("http://links.example:8080"));
    EXPECT_EQ(siteOf("https://bank.example:secret@links.example"), QStringLiteral("links.example"));
    EXPECT_EQ(siteOf("https://bänk.example"), QStringLiteral("xn--bnk-qla.example"));
    EXPECT_EQ(siteOf("data:text/html,bank.example"), QString());
}

TEST_F(BrowserSheet, ADownloadIsNotMadeAndLeavesNoBlankSheet)
{
    const QDir home = QDir::home();
    const QStringList before = home.entryList();
    load(plain + u"/download");
    EXPECT_TRUE(isTitled("download"));
    click(button("Close"));
    slide();
    browse(plain + u"/attachment");
    EXPECT_TRUE(comes([this] { return isProblemShown(); }));
    EXPECT_EQ(home.entryList(), before);
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("Downloads/attachment.bin"))));
}

TEST_F(BrowserSheet, ALinkToAnotherWindowOpensInTheSheet)
{
    load(plain + u"/blank-link");
    ASSERT_TRUE(isTitled("link"));
    ASSERT_TRUE(comes([this] {
        click(web());
        QTest::qWait(50);
        return title() == QStringLiteral("Bank of Anywhere");
    }));
    EXPECT_EQ(QGuiApplication::topLevelWindows().size(), 1);
}

TEST_F(BrowserSheet, BackLeadsToThePageBefore)
{
    load(plain + u"/link");
    ASSERT_TRUE(isTitled("link"));
    EXPECT_FALSE(button("Back")->isEnabled());
    ASSERT_TRUE(comes([this] {
        click(web());
        QTest::qWait(50);
        return title() == QStringLiteral("Bank of Anywhere");
    }));
    ASSERT_TRUE(comes([this] { return button("Back")->isEnabled(); }));
    click(button("Back"));
    EXPECT_TRUE(isTitled("link"));
}

TEST_F(BrowserSheet, KeepsNothingFromOneTimeToTheNext)
{
    for (int round = 0; round < 2; ++round) {
        load(plain + u"/keep");
        EXPECT_TRUE(isTitled("kept:"));
        click(button("Close"));
        slide();
    }
}

TEST_F(BrowserSheet, ClosingFreesTheWebViewAndItsProcesses)
{
    for (int round = 0; round < 3; ++round) {
        load(plain);
        EXPECT_EQ(renderers().size(), 1);
        const QPointer<QQuickItem> view = web();
        click(button("Close"));
        slide();
        EXPECT_FALSE(view);
        EXPECT_TRUE(comes([] { return renderers().isEmpty(); }));
    }
}

TEST_F(BrowserSheet, AWindowThatGoesTakesTheSheetAlong)
{
    load(plain);
    const QPointer<QQuickItem> view = web();
    ViewController::setRoot(window.get(), nullptr);
    root = std::make_shared<Delegate>();
    window.reset();
    settle();
    EXPECT_FALSE(view);
    EXPECT_TRUE(comes([] { return renderers().isEmpty(); }));
    open({390, 844});
}

TEST_F(BrowserSheet, ASuperuserWithoutASandboxIsSentToTheSystem)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "not the superuser";
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    browse(plain);
    EXPECT_FALSE(isShown());
    EXPECT_FALSE(web());
    EXPECT_TRUE(platform->calls.contains(QString(u"openUrl(" + plain + u')')));
}

TEST_F(BrowserSheet, WhereTheSheetCannotBeMadeThePageIsHandedToTheSystem)
{
    platform->root = QStringLiteral(":/NoSuchBundle");
    browse(plain);
    EXPECT_FALSE(isShown());
    EXPECT_TRUE(platform->calls.contains(QString(u"openUrl(" + plain + u')')));
}

TEST_F(BrowserSheet, WithoutAPageTheKeysAreForTryingAgain)
{
    load(secure);
    EXPECT_TRUE(button("Try Again")->hasActiveFocus());
    QStringList stops;
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(static_cast<QWindow *>(window.get()), Qt::Key_Tab);
        EXPECT_TRUE(window->activeFocusItem()->property("visualFocus").toBool());
        stops += window->activeFocusItem()->property("text").toString();
    }
    EXPECT_EQ(stops.join(u' '), QStringLiteral("Close Reload Try Again"));
    QTest::keyClick(static_cast<QWindow *>(window.get()), Qt::Key_Backtab);
    EXPECT_TRUE(button("Reload")->hasActiveFocus());
    QTest::keyClick(static_cast<QWindow *>(window.get()), Qt::Key_Space);
    EXPECT_FALSE(button("Reload")->hasActiveFocus());
    EXPECT_TRUE(comes([this] { return isProblemShown() && button("Try Again")->hasActiveFocus(); })) << "once more";
}

TEST_F(BrowserSheet, AssistiveTechnologyFindsEveryPartByItsRoleAndName)
{
    const ScreenReader reader;
    load(secure);
    const std::string site = secure.mid(8).toStdString();
    EXPECT_EQ(reader.tree(Layout::popupOf(button("Close"))),
              "Dialog '' focused\n Dialog '" + site + R"(' focused
  Button 'Close' focusable
  Button 'Back' focusable
  Heading ')" + site
                  + R"('
  Button 'Reload' focusable
  AlertMessage 'The connection to this site is not secure, so the page was not opened.'
   Button 'Try Again' focusable focused)");
    EXPECT_EQ(reader.describes(button("Try Again"))->text(QAccessible::Description),
              QStringLiteral("The connection to this site is not secure, so the page was not opened."));
    reader.press(button("Back"));
    EXPECT_TRUE(isProblemShown()) << "is off";
    reader.press(button("Close"));
    EXPECT_FALSE(isShown());
}

// In languages with long words, with dense writing and from the right.
class BrowserSheetIn : public BrowserSheet, public testing::WithParamInterface<const char *>
{
protected:
    BrowserSheetIn() { Testing::useLanguage(GetParam()); }
};

TEST_P(BrowserSheetIn, IsWholeInWindowsThatAreResizedAtEveryTextSize)
{
    const QSize sizes[] = {{320, 568}, {1280, 800}, {390, 844}, {240, 240}, {820, 1180}};
    for (const double points : {9.0, 18.0}) {
        QFont font = QGuiApplication::font();
        font.setPointSizeF(points);
        QGuiApplication::setFont(font);
        browse(secure);
        const QQuickItem *const page = web();
        ASSERT_TRUE(comes([page] { return !page->isVisible(); }));
        settle();
        const QQuickItem *const sheet = Layout::popupOf(window->activeFocusItem());
        for (const QSize size : sizes) {
            window->resize(size);
            settle();
            window->grabWindow();
            // Of a long address the beginning goes.
            QStringList flaws = Layout::flawsOf(sheet);
            flaws.removeIf(
                [this](const QString &flaw) { return flaw.contains(secure.mid(8)) && flaw.endsWith(u"cut"); });
            EXPECT_EQ(flaws, QStringList()) << size.width();
            EXPECT_TRUE(Layout::isInSight(window->activeFocusItem())) << size.width();
        }
        root->dismiss();
        slide();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BrowserSheetIn, testing::Values("en", "de", "zh-Hans", "ar"),
                         [](const auto &language) { return std::string(language.param).substr(0, 2); });

TEST_F(BrowserSheet, TheFilingSiteTakesAllTheStepsInTheirOrder)
{
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    TQMore::openUrl(QStringLiteral("https://beian.miit.gov.cn"), Color::systemRed());
    EXPECT_EQ(platform->calls.filter(QStringLiteral("make")),
              QStringList{QStringLiteral("makeInAppBrowser(https://beian.miit.gov.cn)")});
    if (geteuid() == 0) {
        EXPECT_LT(platform->calls.indexOf(QStringLiteral("connectedScenes()")),
                  platform->calls.indexOf(QStringLiteral("openUrl(https://beian.miit.gov.cn)")));
    }
}

// Slow: the target browser_rounds runs it.
TEST_F(BrowserSheet, DISABLED_FiftyRoundsLeaveNothingBehind)
{
    const auto resident = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        EXPECT_TRUE(status.open(QIODevice::ReadOnly));
        const QByteArray text = status.readAll();
        const qsizetype at = text.indexOf("VmRSS:") + 6;
        return text.mid(at, text.indexOf("kB", at) - at).trimmed().toDouble() / 1024;
    };
    double early = 0;
    for (int round = 1; round <= 50; ++round) {
        load(plain);
        click(button("Close"));
        slide();
        ASSERT_TRUE(comes([] { return renderers().isEmpty(); }));
        if (round == 10)
            early = resident();
        if (round % 10 == 0)
            std::printf("after %d rounds: %.1f MB, %lld files open\n", round, resident(),
                        static_cast<long long>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoFilter).size()));
    }
    EXPECT_LT(resident(), early + 10);
}

} // namespace
} // namespace TQFoundation

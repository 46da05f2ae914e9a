#include "BrowserPage.h"

#include "RecordingPlatform.h"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qpointer.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qsignalspy.h>

#include <gtest/gtest.h>

#include <memory>

namespace TQFoundation {
namespace {

TEST(BrowserPage, OpensOnlyWebPagesInTheMainFrame)
{
    const BrowserPage page;
    for (const char *address : {"https://links.example", "http://links.example", "HTTP://links.example/a"}) {
        EXPECT_TRUE(page.canOpen(QUrl(QLatin1String(address)), true)) << address;
        EXPECT_TRUE(page.canOpen(QUrl(QLatin1String(address)), false)) << address;
    }
    for (const char *address : {"about:blank", "blob:http://links.example/1", "data:text/html,page"}) {
        EXPECT_FALSE(page.canOpen(QUrl(QLatin1String(address)), true)) << address;
        EXPECT_TRUE(page.canOpen(QUrl(QLatin1String(address)), false)) << address;
    }
    for (const char *address : {"file:///etc/passwd", "javascript:alert()", "mailto:a@b.example", "tel:1", "qrc:/x",
                                "view-source:http://links.example", "chrome://version", "ftp://links.example", ""}) {
        EXPECT_FALSE(page.canOpen(QUrl(QLatin1String(address)), true)) << address;
        EXPECT_FALSE(page.canOpen(QUrl(QLatin1String(address)), false)) << address;
    }
}

TEST(BrowserPage, NamesTheHostAndMarksUnencryptedConnections)
{
    const auto siteOf = [](const char *address) { return BrowserPage().siteOf(QUrl(QString::fromUtf8(address))); };
    EXPECT_EQ(siteOf("https://links.example/a?b#c"), QStringLiteral("links.example"));
    EXPECT_EQ(siteOf("http://links.example:8080/"), QStringLiteral("http://links.example:8080"));
    EXPECT_EQ(siteOf("https://bank.example:secret@links.example"), QStringLiteral("links.example"));
    EXPECT_EQ(siteOf("https://bänk.example"), QStringLiteral("xn--bnk-qla.example"));
    EXPECT_EQ(siteOf("data:text/html,bank.example"), QString());
}

TEST(BrowserPage, QuotesTheTargetInItsLinkScript)
{
    const QString script = BrowserPage().linkScript(QUrl(QStringLiteral("https://links.example/\"\\\u2028'?\"#\\")));
    EXPECT_TRUE(script.contains(QStringLiteral("{href: \"https://links.example/%22%5C%E2%80%A8'?%22#%5C\", rel: ")))
        << script.toStdString();
    EXPECT_EQ(script.count(u'"'), 2);
}

TEST(BrowserPage, TimesOutAfterThirtySeconds)
{
    Testing::InstalledRecordingPlatform platform;
    BrowserPage page;
    const QSignalSpy changes(&page, &BrowserPage::problemChanged);
    page.beginLoading();
    platform->advance(29.9);
    EXPECT_EQ(page.problem(), BrowserPage::NoProblem);
    platform->advance(0.2);
    EXPECT_EQ(page.problem(), BrowserPage::TimedOut);
    EXPECT_EQ(changes.size(), 1);
    page.beginLoading();
    EXPECT_EQ(page.problem(), BrowserPage::NoProblem);
    EXPECT_EQ(changes.size(), 2);
    page.endLoading();
    platform->advance(100);
    EXPECT_EQ(page.problem(), BrowserPage::NoProblem) << "the timeout is cancelled";
}

TEST(BrowserPage, KeepsTheFirstProblemOfAPage)
{
    Testing::InstalledRecordingPlatform platform;
    BrowserPage page;
    page.beginLoading();
    page.fail(BrowserPage::Insecure);
    page.fail(BrowserPage::Unreachable);
    platform->advance(100);
    EXPECT_EQ(page.problem(), BrowserPage::Insecure);
}

TEST(BrowserPage, HasATextForEachProblem)
{
    Testing::InstalledRecordingPlatform platform;
    BrowserPage page;
    EXPECT_EQ(page.problemText(), QString());
    QStringList texts;
    for (const BrowserPage::Problem problem :
         {BrowserPage::Unreachable, BrowserPage::Insecure, BrowserPage::Crashed, BrowserPage::TimedOut}) {
        page.beginLoading();
        page.fail(problem);
        texts += page.problemText();
    }
    EXPECT_EQ(texts,
              QStringList({QStringLiteral("This page could not be loaded. Check your connection and try again."),
                           QStringLiteral("The connection to this site is not secure, so the page was not opened."),
                           QStringLiteral("This page has stopped working."),
                           QStringLiteral("This page takes too long to load.")}));
}

// The module has them for the sheets' own QML.
TEST(BrowserPage, IsNotForAppsToMakeAndNeitherIsADraft)
{
    QQmlEngine engine;
    for (const auto &[type, reason] : {std::pair("BrowserPage", "Not for apps: an in-app browser makes it."),
                                       std::pair("MailDraft", "Not for apps: a mail composer makes it.")}) {
        QQmlComponent component(&engine);
        component.setData("import TQFoundation\n" + QByteArray(type) + " {}", QUrl());
        ASSERT_EQ(component.errors().size(), 1);
        EXPECT_EQ(component.errors().first().description(), QLatin1String(reason));
    }
}

// Qt WebEngine's threads may still use a profile when its view is destroyed.
TEST(BrowserPage, KeepsAProfileBeyondItsView)
{
    const BrowserPage page;
    auto view = std::make_unique<QObject>();
    const QPointer<QObject> profile = new QObject(view.get());
    page.destroyLater(profile);
    view.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(profile);
    delete profile;
}

} // namespace
} // namespace TQFoundation

/*
 * The tests check that settings are kept as JSON text in one file per key, and that a value which
 * cannot be read or written leaves the rest usable. Settings is the service under test; FileOf and
 * Stored go past it to the files below Home. AppMetadataService runs on the same service and keeps
 * the installation date there.
 */
#include "Pevra.Platform/Files.h"
#include "Pevra.Services/AppMetadataService.h"
#include "Pevra.Services/ConfigurationService.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

class ConfigurationServiceTest : public PevraTest
{
protected:
    QString FileOf(const QString& key) const { return Home.filePath("config/pevra/PevraLabs/" + key); }
    QByteArray Stored(const QString& key) const { return Files::Read(FileOf(key)).value_or("(none)"); }

    const std::shared_ptr<ConfigurationService> Settings = std::make_shared<ConfigurationService>();
};

TEST_F(ConfigurationServiceTest, ValuesAreStoredAsJsonTextThatEveryInstanceSees)
{
    Settings->Set("Text", "abc");
    Settings->SetBoolean("Flag", true);
    Settings->Environment(PevraEnvironment::Staging);
    // The three files are read as one text, which shows that even the flag and the environment are
    // stored as quoted strings.
    EXPECT_EQ(Stored("Text") + Stored("Flag") + Stored("Environment"), R"("abc""True""Staging")");

    // Changes are read in both directions between the two instances, so neither may hold on to a
    // value it has read or written before.
    ConfigurationService other;
    EXPECT_EQ(other.Get("Text"), "abc");
    EXPECT_TRUE(other.GetBoolean("Flag"));
    EXPECT_EQ(other.Environment(), PevraEnvironment::Staging);

    other.Set("Text", nullptr);
    // Clearing a value that is already gone must not log an error, which the last line of the test
    // checks.
    other.Set("Text", nullptr);
    EXPECT_EQ(Settings->Get("Text"), std::nullopt);
    other.Reset();
    EXPECT_FALSE(Settings->GetBoolean("Flag"));
    EXPECT_EQ(Settings->Environment(), PevraEnvironment::Production);
    EXPECT_FALSE(Log.Contains("error ConfigurationService"));
}

TEST_F(ConfigurationServiceTest, WhatCannotBeReadOrWrittenIsLoggedAndHarmsNothing)
{
    // A flag is read regardless of case and surrounding spaces, but an environment name must match
    // exactly, so "staging" falls back to Production.
    Settings->Set("Flag", " TRUE ");
    EXPECT_TRUE(Settings->GetBoolean("Flag"));
    Settings->Set("Environment", "staging");
    EXPECT_EQ(Settings->Environment(), PevraEnvironment::Production);

    for (const auto* text : {R"({"Id":1})", R"("cut o)", ""}) {
        Files::Replace(FileOf("Text"), text);
        EXPECT_EQ(Settings->Get("Text"), std::nullopt);
    }
    EXPECT_EQ(Log.Count("error ConfigurationService: Error deserializing Text of type QString"), 3);

    // The byte FF cannot occur in UTF-8, so no JSON text can be made of it. The earlier " TRUE "
    // must survive the failed write.
    Settings->Set("Flag", std::string("not UTF-8: \xFF"));
    EXPECT_TRUE(Log.Contains("error ConfigurationService: Unable to serialize object Flag of type string"));
    EXPECT_TRUE(Settings->GetBoolean("Flag"));
}

TEST_F(ConfigurationServiceTest, AContainerThatCannotBeOpenedFailsAllButAWrite)
{
    // The container's folder cannot be created below a plain file. All three calls log this, but
    // only Set keeps the exception to itself.
    Files::Replace(Home.filePath("config"), "a file in place of the folder");
    EXPECT_THROW(Settings->Get("Key"), Exception);
    EXPECT_THROW(Settings->Delete("Key"), Exception);
    Settings->Set("Key", 1);
    EXPECT_EQ(Log.Count("Exception in Container()"), 3);
    EXPECT_EQ(Log.Count("Unable to serialize object Key"), 1);
}

TEST_F(ConfigurationServiceTest, TheFirstStartBecomesTheInstallationDate)
{
    const auto first = QDateTime::fromString("2016-05-01T12:00:10.250+02:00", Qt::ISODateWithMs);
    const auto later = QDateTime::fromString("2017-01-01T00:00:00Z", Qt::ISODate);
    AppMetadataService metadata(Settings);
    EXPECT_THAT([&] { metadata.StartTime(); },
                testing::ThrowsMessage<Exception>(testing::StrEq("App start time was not set")));

    metadata.StartTime(first);
    metadata.StartTime(later);
    EXPECT_EQ(metadata.StartTime(), later);
    EXPECT_EQ(metadata.AppInstallationDate(), first);
    // The text keeps the offset of the given time and drops the trailing zero of .250.
    EXPECT_EQ(Stored("AppInstallationDate"), R"("2016-05-01T12:00:10.25+02:00")");

    // A stored date that cannot be read counts as missing, so the next start time takes its place.
    Settings->Set("AppInstallationDate", "some day");
    metadata.StartTime(later);
    EXPECT_EQ(Stored("AppInstallationDate"), R"("2017-01-01T00:00:00+00:00")");
}

} // namespace
} // namespace Pevra::Testing

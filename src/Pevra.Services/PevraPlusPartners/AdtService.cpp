#include "AdtService.h"

namespace Pevra {

namespace {

constexpr auto SystemPath = "pevra_plus/adt_pulse/system";
constexpr auto LightPath = "pevra_plus/adt_pulse/light";
constexpr auto LockPath = "pevra_plus/adt_pulse/lock";

/// Something that the partner can be asked about, and told to switch on.
struct Subject
{
    const char* Path;
    const char* Action;
    const char* ActionLabel;
    const char* Status;
    const char* StatusLabel;
    const char* TruePicture;
    const char* FalsePicture;
};

constexpr Subject Subjects[] = {
    {SystemPath, "ArmSystem", "Arm", "GetSystemStatus", "System", "armed", "disarmed"},
    {LightPath, "TurnLightsOn", "Turn On", "GetLightStatus", "Lights", "lighton", "lightoff"},
    {LockPath, "LockDoors", "Lock", "GetLockStatus", "Locks", "locked", "unlocked"},
};

QString Picture(const char* name)
{
    return Format("/Assets/Pevra Plus/Partners/ADT Pulse/icon_ADT_incall_{0}.png", name);
}

} // namespace

AdtService::AdtService(std::shared_ptr<IConfigurationService> configurationService,
                       std::shared_ptr<ISessionService> sessionService)
    : SignedInServiceBase("AdtService", std::move(configurationService), std::move(sessionService))
{}

Task<bool> AdtService::GetLightStatus(QString dingId)
{
    return Succeeds(Request(Query("GET", LightPath, {{"ding_id", dingId}})), "Exception in ADT GetLightStatus Call");
}

Task<> AdtService::TurnLightsOn(QString dingId)
{
    co_await Succeeds(Request(Form("POST", LightPath, {{"ding_id", dingId}})),
                      "Exception turning on TurnLightsOn ADT call");
}

Task<bool> AdtService::GetLockStatus(QString dingId)
{
    return Succeeds(Request(Query("GET", LockPath, {{"ding_id", dingId}})), "Exception in ADT GetLockStatus Call");
}

Task<> AdtService::LockDoors(QString dingId)
{
    co_await Succeeds(Request(Form("POST", LockPath, {{"ding_id", dingId}})), "Exception on LockDoors ADT call");
}

Task<bool> AdtService::GetSystemStatus(QString dingId)
{
    return Succeeds(Request(Query("GET", SystemPath, {{"ding_id", dingId}})), "Exception in ADT GetSystemStatus Call");
}

Task<> AdtService::ArmSystem(QString dingId)
{
    co_await Succeeds(Request(Form("POST", SystemPath, {{"ding_id", dingId}})), "Exception on ArmSystem ADT call");
}

Task<PevraPlusPartnerCommand> AdtService::ApiCommand(PevraPlusPartnerCommand command)
{
    command.CommandSuccess = command.CommandError = false;
    try {
        command.CommandResponse = co_await RequestObject(_requestOf(command));
        for (const Json& member : command.CommandResponse)
            command.CommandSuccess |= member.get<bool>();
    } catch (const std::exception& error) {
        _log.Error(error, "Exception in ADT {0} Call", command.CommandName);
        command.CommandResponse = false;
        command.CommandSuccess = false;
        command.CommandError = true;
    }
    co_return command;
}

std::vector<PevraPlusPartnerCommand> AdtService::PopulateApiCommands(const PevraPlusPartner&, const QString& dingId)
{
    std::vector<PevraPlusPartnerCommand> commands;
    for (const Subject& subject : Subjects) {
        const PevraPlusPartnerCommand action{.CommandName = subject.Action,
                                             .CommandDisplayName = subject.ActionLabel,
                                             .CommandUri = subject.Path,
                                             .CommandType = "Post",
                                             .CommandParams = {{"ding_id", dingId}},
                                             .CommandButtonImage = Picture("check")};
        auto status = action;
        status.CommandName = subject.Status;
        status.PrimaryCommand = true;
        status.CommandDisplayName = subject.StatusLabel;
        status.CommandType = "Get";
        status.CommandResponseTrueImage = Picture(subject.TruePicture);
        status.CommandResponseFalseImage = Picture(subject.FalsePicture);
        status.RelatedCommands = {action};
        commands.insert(commands.end(), {action, status});
    }
    return commands;
}

HttpRequest AdtService::_requestOf(const PevraPlusPartnerCommand& command) const
{
    RequestParams fields;
    for (const auto& [name, value] : command.CommandParams)
        fields.emplace_back(name, value.is_null()
                                      ? std::nullopt
                                      : std::optional(value.is_string() ? value.get<QString>() : JsonText(value)));
    fields = fields + SessionFields();
    for (const auto& field : fields) {
        if (!field.Value || std::ranges::count(fields, field.Key, &RequestParam::Key) > 1)
            throw Exception(Format("The parameter {0} has no value or is given twice", field.Key));
    }

    const auto method = command.CommandType.toUpper().toUtf8();
    const bool isKnown = QByteArrayList{"POST", "PUT", "DELETE", "PATCH"}.contains(method);
    return {isKnown ? method : "GET", QueryString(command.CommandUri, fields)};
}

} // namespace Pevra

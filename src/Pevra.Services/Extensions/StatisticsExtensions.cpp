#include "StatisticsExtensions.h"

#include <cmath>

namespace Pevra {

namespace {

/// Seven significant digits are all that single precision has.
QString Figure(float value)
{
    return QString::number(value, 'G', 7);
}

/// The cloud spells "bandwith" this way.
RequestParams FieldsOf(const QString& prefix, const Bandwidth& bandwidth)
{
    return {
        {prefix + "_bandwith_audio_in", Figure(bandwidth.AudioIn)},
        {prefix + "_bandwith_audio_out", Figure(bandwidth.AudioOut)},
        {prefix + "_bandwith_video_in", Figure(bandwidth.VideoIn)},
        {prefix + "_bandwith_video_out", Figure(bandwidth.VideoOut)},
    };
}

} // namespace

RequestParams ToDataTransferObject(const Statistics& statistics)
{
    const RequestParams call{
        {"app_open_time", ToUnixTime(statistics.AppOpenTime)},
        {"sip_connection_time", ToUnixTime(statistics.SipConnectionTime)},
        {"answer_click_time", ToUnixTime(statistics.AnswerClickTime)},
        {"error", statistics.Error},
        {"hang_up_time", ToUnixTime(statistics.HangupTime)},
        {"hang_up_reason", statistics.HangUpReason},
        {"hang_up_code", statistics.HangUpCode},
        {"quality", Figure(statistics.Quality)},
        {"always_wifi", statistics.AlwaysWifi ? 1 : 0},
    };
    auto fields = call + FieldsOf("avg", statistics.AverageBandwidth) + FieldsOf("min", statistics.MinimumBandwidth) +
                  FieldsOf("max", statistics.MaximumBandwidth);
    for (auto& field : fields)
        field.Key = "[connection][client_device_metadata][" + field.Key + ']';
    return fields;
}

qint64 ToUnixTime(const QDateTime& time)
{
    return time.isValid() ? std::max<qint64>(0, std::llrint(time.toMSecsSinceEpoch() / 1000.0)) : 0;
}

} // namespace Pevra

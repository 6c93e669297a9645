/*
 * Maps the cloud's JSON record of a set-up, field by field, to the SetupDescriptor that the later
 * set-up steps rely on.
 */
#include "SetupJson.h"

#include "Pevra.Services/JsonReaders.h"

namespace Pevra {

SetupDescriptor ReadDescriptor(const Json& record)
{
    // Designated initializers must follow the order in which SetupDescriptor declares its fields,
    // so a new one goes in at its declared place. The first_time value comes from the nested
    // "metadata" object.
    return {
        .Id = Read::Long(record, "id"),
        .UserId = Read::Long(record, "user_id"),
        .ChangedOwner = Read::Bool(record, "changed_owner"),
        .PorchletDescription = Read::String(record, "porchlet_description"),
        .PorchletDeviceId = Read::String(record, "porchlet_device_id"),
        .PorchletOutdated = Read::NullableBool(record, "porchlet_outdated"),
        .PorchletSecretKey = Read::String(record, "porchlet_secret_key"),
        .PorchletTimeZone = Read::String(record, "porchlet_time_zone"),
        .IsFirst = Read::Bool(record, "is_first"),
        .MetadataFirstTime = Read::String(Read::Object(record, "metadata"), "first_time"),
        .Created = Read::Timestamp(record, "created_at"),
        .Updated = Read::Timestamp(record, "updated_at"),
    };
}

} // namespace Pevra

/*
 * Reads save parameters from content written either as ordinary fields or as a list of the parts
 * to save. List entries are looked up in the type's own description, so a flag added to Describe
 * can be named in a list without further code.
 */
#include "core/persistence/SavingParameters.h"

#include "engine/content/Type.h"

using namespace engine;

namespace {

void Read(SavingParameters& parameters, const Node& node, Reader& reader) {
  const TypeInfo& type = TypeOf<SavingParameters>();
  if (!node.isList()) return reader.ReadFields(type, &parameters, node);
  // A list is complete in itself: starting from None, a part that it doesn't name doesn't keep an
  // earlier or default value.
  parameters = SavingParameters::None();
  for (const Node& name : node.items) {
    // The field found is written through a bool pointer without a check of its type, so everything
    // Describe lists must be a bool.
    if (const FieldInfo* flag = type.FindField(name.text)) {
      *static_cast<bool*>(flag->In(&parameters)) = true;
    } else {
      reader.Error(name, "'{}' is no part of a save", name.text);
    }
  }
}

}  // namespace

void SavingParameters::Describe(Type<SavingParameters>& type) {
  type.Field("SaveGlobalSettings", &SavingParameters::SaveGlobalSettings)
      .Field("SaveGlobalData", &SavingParameters::SaveGlobalData)
      .Field("SaveInventory", &SavingParameters::SaveInventory)
      .Field("SaveCollected", &SavingParameters::SaveCollected)
      .Field("SaveMainQuest", &SavingParameters::SaveMainQuest)
      .Field("SaveSideQuests", &SavingParameters::SaveSideQuests)
      .Field("SaveLastPlayedScene", &SavingParameters::SaveLastPlayedScene)
      .Field("SaveBoboPosition", &SavingParameters::SaveBoboPosition)
      .ReadWith(Read);
}

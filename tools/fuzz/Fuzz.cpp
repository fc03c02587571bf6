// Feeds libFuzzer's inputs to the code that reads what players and authors can get wrong. See run.sh.

#include <filesystem>
#include <fstream>

#include "app/Installation.h"
#include "core/persistence/CustomPlayerPrefs.h"
#include "core/persistence/PersistentBlock.h"
#include "core/persistence/Settings.h"
#include "core/persistence/Slot.h"
#include "engine/base/Base64.h"
#include "engine/base/Hash.h"
#include "engine/content/ContentStore.h"
#include "engine/content/TreeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace {

constexpr size_t checksumSize = 4;
/// The engine keeps what it has loaded, so it is replaced now and then.
constexpr int inputsPerEngine = 200;

std::optional<Engine> game;
int inputCount = 0;

void RestartEngine() {
  game.reset();
  game.emplace(Installation::EngineOptions());
}

/// The checksum is made to match, or nothing would get past it.
void ReadSave(std::string_view input) {
  Bytes bytes(input.begin(), input.end());
  const uint32_t hash = StableHash(input);
  for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(hash >> shift));
  CustomPlayerPrefs::SetString("fuzz", ToBase64(bytes));
  for (const auto& [id, state] : PersistentBlock::Enumerate("fuzz")) {
    state->ToString();
    if (!dynamic_cast<const PersistentAttributes*>(state.get())) continue;
    Slot().SetPersistentState(*state);
    Settings::S().SetPersistentState(*state);
  }
}

void ReadDrawing(std::string_view input) { Texture::DecodePng(Bytes(input.begin(), input.end()), 1024); }

/// A list is a scene, and anything else a prefab.
void ReadObjects(std::string_view input) {
  const std::string name = fmt::format("fuzz{}", inputCount);
  const std::string file = TreeBuilder::FileOfPrefab(name);
  System::Get<ContentStore>().AddFile(file, std::string(input));
  Scene scene("", -1);
  TreeBuilder builder(scene);
  input.starts_with('-') ? builder.BuildScene(file) : void(builder.BuildPrefab(name, nullptr));
  builder.Link();
  builder.Validate();
}

void ReadArt(std::string_view input) {
  const std::string name = fmt::format("fuzz{}", inputCount);
  System::Get<ContentStore>().AddFile("art/" + name + ".svg", std::string(input));
  LoadAsset<Mesh>(name);
}

/// Scenes and art start from the content; these two have no files to start from.
void WriteFirstInput(std::string_view target, const std::filesystem::path& corpus) {
  Bytes bytes;
  if (target == "drawing") bytes = Texture(Vec2i(8)).EncodePng();
  if (target == "save") {
    Slot slot;
    PersistentBlock block("fuzz");
    block.Register(&slot);
    block.Register(&Settings::S());
    block.Save();
    bytes = *FromBase64(CustomPlayerPrefs::GetString("fuzz"));
    bytes.resize(bytes.size() - checksumSize);
  }
  if (!bytes.empty()) std::ofstream(corpus / "first") << std::string(bytes.begin(), bytes.end());
}

void (*readInput)(std::string_view input);

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
  const std::map<std::string, decltype(readInput)> targets{
      {"save", ReadSave}, {"drawing", ReadDrawing}, {"scene", ReadObjects}, {"art", ReadArt}};
  const char* target = std::getenv("BOBOLULU_FUZZ");
  readInput = targets.at(target ? target : "save");
  Log::SetSink([](Log::Level, std::string_view) {});
  RestartEngine();
  std::atexit([] { game.reset(); });
  const char* firstArgument = (*argv)[1];
  if (target && firstArgument && std::filesystem::is_directory(firstArgument)) WriteFirstInput(target, firstArgument);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  if (++inputCount % inputsPerEngine == 0) RestartEngine();
  readInput({data, size});
  return 0;
}

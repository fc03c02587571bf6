/*
 * Writes values that all shaders share: the x-ray flag and radius, and the position of an object.
 */
#include "geometry/effects/ShaderFeeds.h"

#include "engine/content/Type.h"
#include "engine/render/Shader.h"
#include "services/util/Yields.h"

using namespace engine;

namespace {
constexpr std::string_view xRayFlag = "_XRAY_GLOBAL";
}

void XRayToggler::Describe(Type<XRayToggler>& type) {
  type.Field("XRayRadius", &XRayToggler::XRayRadius)
      .Action("SwitchOn", &XRayToggler::SwitchOn)
      .Action("SwitchOff", &XRayToggler::SwitchOff)
      .Action("Blink", +[](XRayToggler& self) { self.StartSequence(self._Blink()); });
}
ENGINE_COMPONENT(XRayToggler);

void XRayToggler::SwitchOn() {
  Shader::globals().SetFlag(xRayFlag, true);
  // The radius is only sent here, so a changed XRayRadius shows at the next SwitchOn.
  Shader::globals().SetFloat("_XRayRadius", XRayRadius);
}

void XRayToggler::SwitchOff() { Shader::globals().SetFlag(xRayFlag, false); }

Sequence XRayToggler::_Blink() {
  for (bool on = true;; on = !on) {
    Shader::globals().SetFlag(xRayFlag, on);
    // Hands control back between turns; without it the endless loop would never let the frame
    // finish.
    co_await Yields::WaitFor5Secs;
  }
}

ENGINE_COMPONENT(Grass);

// There is one global position, so with several such objects the last to update wins.
void Grass::OnUpdate() { Shader::globals().SetVector("_BoboPosition", {transform().position(), 0}); }

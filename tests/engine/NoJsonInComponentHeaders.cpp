// A build check, not a test: the headers every component and system includes stay free of the
// JSON library, which would otherwise be parsed again by almost every unit of the build.
#include "audio/AudioManager.h"
#include "engine/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/ObjectLoader.h"
#include "engine/anim/AnimationControllerLoader.h"
#include "engine/physics/PhysicsSetup.h"
#include "engine/ui/CallBinding.h"
#include "mission/ChallengeManager.h"
#include "player/PlayerScript.h"

#ifdef INCLUDE_NLOHMANN_JSON_HPP_
#error "a component-facing header includes nlohmann/json.hpp: include engine/JsonFwd.h and read the data in a .cpp"
#endif

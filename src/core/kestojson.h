#pragma once

// The JSON library under the client's own name: KestoJson::Value and its writers. Answers from
// outside are read through CJsonAnswer alone.
#include <json/json.h>

namespace KestoJson = Json;

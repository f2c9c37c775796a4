#pragma once

// The JSON library under the client's own name: KestoJson::Reader, KestoJson::Value.
#include <json/json.h>

namespace KestoJson = Json;

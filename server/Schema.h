#pragma once

#include "server/Db.h"

namespace gameserver {

/// Creates the tables that are missing. Safe on every start.
void createSchema(Db& db);

}  // namespace gameserver

// The whole platform stand-in in one include.
#pragma once

#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/ole.h"
#include "platform/types.h"
#include "platform/user.h"

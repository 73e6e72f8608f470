// The right way: the headless front end builds on platform/common and what is below it.
#pragma once
#include "assembly/app_assembly.h"
#include "platform/common/recording_services.h"

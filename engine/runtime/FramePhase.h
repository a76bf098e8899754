#pragma once

namespace engine {

// Points of the frame where engine services (tweens, UI, physics bookkeeping) hook in.
//  Update      after every component's Update, before the routines resume
//  LateUpdate  after every component's LateUpdate
//  EndOfFrame  after the end-of-frame routines, before deferred destruction
enum class FramePhase { Update, LateUpdate, EndOfFrame };

}  // namespace engine

#pragma once

namespace engine {

// Points of the frame where engine services (tweens, UI, physics bookkeeping) hook in.
//  BeginFrame  after the main-thread queue, before the first start pass: input queued before
//              the frame is applied here, so the whole frame sees it
//  Update      after every component's Update, before the routines resume
//  LateUpdate  after every component's LateUpdate
//  EndOfFrame  after the end-of-frame routines, before deferred destruction
enum class FramePhase { BeginFrame, Update, LateUpdate, EndOfFrame };

}  // namespace engine

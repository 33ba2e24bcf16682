/*
 * Wraps callbacks in small waiting routines and starts them on the scene's one host. The Run calls
 * and WaitUntil build a routine and pass it to StartCoroutine, which reaches the host through
 * Instance(). Stopping needs only the handle and does not look up the host.
 */
#include "core/foundation/coroutine_manager.h"

namespace tolvane {

RoutineHandle CoroutineManager::StartCoroutine(Routine routine) {
    return Instance()->StartRoutine(std::move(routine));
}

void CoroutineManager::StopCoroutine(RoutineHandle handle) {
    handle.Stop();
}

RoutineHandle CoroutineManager::RunNextFrame(Action callback) {
    return StartCoroutine(OnNextFrame(std::move(callback)));
}

RoutineHandle CoroutineManager::RunInFrames(int frames, Action callback) {
    return StartCoroutine(InFrames(frames, std::move(callback)));
}

RoutineHandle CoroutineManager::RunIn(float seconds, Action callback) {
    return StartCoroutine(RunInSecondsRoutine(seconds, std::move(callback)));
}

RoutineHandle CoroutineManager::WaitUntil(Predicate predicate, Action callback) {
    return StartCoroutine(WaitUntilRoutine(std::move(predicate), std::move(callback)));
}

Routine CoroutineManager::OnNextFrame(Action callback) {
    return InFrames(1, std::move(callback));
}

Routine CoroutineManager::InFrames(int frames, Action callback) {
    // The routine keeps its own count and callback, as both are passed by value. With 2 frames it
    // suspends twice, then calls back; zero or a negative count skips the loop, so the callback
    // runs in the first step.
    for (; frames > 0; --frames) co_await NextFrame();
    callback();
}

Routine CoroutineManager::RunInSecondsRoutine(float seconds, Action callback) {
    co_await Seconds(seconds);
    callback();
}

Routine CoroutineManager::WaitUntilRoutine(Predicate predicate, Action callback) {
    Wait wait = Until(std::move(predicate));
    co_await wait;
    callback();
}

}  // namespace tolvane

#pragma once

// Starts or stops the background music: with on and music.dat beside the program, the file plays
// looped in the background (starting it again restarts it); otherwise every sound of the process
// stops. No file or no sound device means silence, never a message.
void ApplyMusic(bool on);
// True while the music is playing (or about to, once the sound device has loaded the file).
bool musicPlaying();
// The music file beside the program.
bool musicFileExists();

// The game's sounds, synthesised with Web Audio: no sound files to download. The context
// starts on the first tap (browsers allow audio only after one); the music loop follows the
// music elements of the screen.

// Clip names the screens use, to the sound that plays them.
const ALIASES = {
  click: 'click', tick: 'tick', 'countdown-tick': 'tick', stop: 'stop', 'bottle-stop': 'stop',
  'points-up': 'up', plus: 'up', 'points-down': 'down', minus: 'down', reveal: 'reveal',
};

export class Sounds {
  constructor() {
    this.ctx = null;
    this.master = null;
    this.musicWanted = false;
    this.musicGain = null;
    this.timer = 0;
    this.step = 0;
    this.nextTime = 0;
    this.played = [];  // what played, for the tests: [clip, time]
  }

  // Called from the first tap: creates or resumes the context.
  unlock() {
    const AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return;
    if (!this.ctx) {
      this.ctx = new AC();
      this.master = this.ctx.createGain();
      this.master.gain.value = 0.6;
      this.master.connect(this.ctx.destination);
    }
    if (this.ctx.state === 'suspended') this.ctx.resume();
    this.music(this.musicWanted);
  }

  suspend(on) {
    if (!this.ctx) return;
    if (on) this.ctx.suspend(); else this.ctx.resume();
  }

  play(clip) {
    const name = ALIASES[clip] || (/tick/.test(clip) ? 'tick' : /stop/.test(clip) ? 'stop' : 'click');
    this.played.push([name, performance.now()]);
    if (this.played.length > 50) this.played.shift();
    if (!this.ctx || this.ctx.state !== 'running') return;
    const t = this.ctx.currentTime + 0.005;
    this[`sfx_${name}`](t);
  }

  tone(t, freq, dur, { type = 'sine', gain = 0.3, to = null, attack = 0.005 } = {}) {
    const o = this.ctx.createOscillator();
    const g = this.ctx.createGain();
    o.type = type;
    o.frequency.setValueAtTime(freq, t);
    if (to) o.frequency.exponentialRampToValueAtTime(to, t + dur);
    g.gain.setValueAtTime(0.0001, t);
    g.gain.exponentialRampToValueAtTime(gain, t + attack);
    g.gain.exponentialRampToValueAtTime(0.0001, t + dur);
    o.connect(g).connect(this.master);
    o.start(t);
    o.stop(t + dur + 0.02);
  }

  noise(t, dur, { gain = 0.2, freq = 3000, q = 1 } = {}) {
    const len = Math.max(1, Math.floor(this.ctx.sampleRate * dur));
    const buf = this.ctx.createBuffer(1, len, this.ctx.sampleRate);
    const d = buf.getChannelData(0);
    for (let i = 0; i < len; i++) d[i] = (Math.random() * 2 - 1) * (1 - i / len);
    const src = this.ctx.createBufferSource();
    src.buffer = buf;
    const f = this.ctx.createBiquadFilter();
    f.type = 'bandpass';
    f.frequency.value = freq;
    f.Q.value = q;
    const g = this.ctx.createGain();
    g.gain.value = gain;
    src.connect(f).connect(g).connect(this.master);
    src.start(t);
  }

  sfx_click(t) { this.tone(t, 1400, 0.05, { type: 'triangle', gain: 0.18, to: 700 }); }
  sfx_tick(t) {
    this.tone(t, 1900, 0.04, { type: 'square', gain: 0.08 });
    this.noise(t, 0.03, { gain: 0.15, freq: 5000 });
  }
  // Glass settling on the table: a knock and a ringing note.
  sfx_stop(t) {
    this.noise(t, 0.08, { gain: 0.35, freq: 900, q: 2 });
    this.tone(t, 2093, 0.9, { gain: 0.12 });
    this.tone(t + 0.01, 3136, 0.6, { gain: 0.06 });
  }
  sfx_up(t) {
    [523.25, 659.25, 783.99, 1046.5].forEach((f, i) =>
      this.tone(t + i * 0.07, f, 0.22, { type: 'triangle', gain: 0.2 }));
  }
  sfx_down(t) {
    [392, 329.63, 261.63].forEach((f, i) =>
      this.tone(t + i * 0.11, f, 0.3, { type: 'sawtooth', gain: 0.08 }));
  }
  sfx_reveal(t) {
    this.tone(t, 220, 0.6, { type: 'sine', gain: 0.2, to: 880, attack: 0.2 });
    this.noise(t, 0.5, { gain: 0.05, freq: 6000, q: 0.5 });
    this.tone(t + 0.45, 1318.5, 0.5, { type: 'triangle', gain: 0.12 });
  }

  // The background loop plays while a music element is shown.
  music(on) {
    this.musicWanted = on;
    if (!this.ctx || this.ctx.state !== 'running') return;
    if (on && !this.timer) {
      this.musicGain = this.ctx.createGain();
      this.musicGain.gain.setValueAtTime(0.0001, this.ctx.currentTime);
      this.musicGain.gain.exponentialRampToValueAtTime(0.35, this.ctx.currentTime + 1.5);
      this.musicGain.connect(this.master);
      this.nextTime = this.ctx.currentTime + 0.1;
      this.step = 0;
      this.timer = setInterval(() => this.schedule(), 100);
      this.schedule();
    } else if (!on && this.timer) {
      clearInterval(this.timer);
      this.timer = 0;
      const g = this.musicGain;
      g.gain.setTargetAtTime(0.0001, this.ctx.currentTime, 0.15);
      setTimeout(() => g.disconnect(), 1000);
      this.musicGain = null;
    }
  }

  get musicPlaying() { return !!this.timer; }

  // A relaxed groove in A minor: bass, soft chords and a shaker, 104 beats a minute.
  schedule() {
    const beat = 60 / 104 / 2;  // eighth notes
    const chords = [[220, 261.63, 329.63], [174.61, 220, 261.63], [130.81, 164.81, 196], [196, 246.94, 293.66]];
    const bass = [110, 87.31, 65.41, 98];
    while (this.nextTime < this.ctx.currentTime + 0.3) {
      const t = this.nextTime;
      const bar = Math.floor(this.step / 8) % 4;
      const pos = this.step % 8;
      const out = this.musicGain;
      const note = (f, dur, type, gain) => {
        const o = this.ctx.createOscillator();
        const g = this.ctx.createGain();
        o.type = type;
        o.frequency.value = f;
        g.gain.setValueAtTime(0.0001, t);
        g.gain.exponentialRampToValueAtTime(gain, t + 0.02);
        g.gain.exponentialRampToValueAtTime(0.0001, t + dur);
        o.connect(g).connect(out);
        o.start(t);
        o.stop(t + dur + 0.05);
      };
      if (pos === 0 || pos === 3 || pos === 6) note(bass[bar], beat * 1.6, 'triangle', 0.32);
      if (pos === 2 || pos === 6) for (const f of chords[bar]) note(f * 2, beat * 1.2, 'sine', 0.05);
      if (pos % 2 === 1) {
        const len = Math.floor(this.ctx.sampleRate * 0.03);
        const buf = this.ctx.createBuffer(1, len, this.ctx.sampleRate);
        const d = buf.getChannelData(0);
        for (let i = 0; i < len; i++) d[i] = (Math.random() * 2 - 1) * (1 - i / len);
        const src = this.ctx.createBufferSource();
        src.buffer = buf;
        const g = this.ctx.createGain();
        g.gain.value = 0.04;
        const f = this.ctx.createBiquadFilter();
        f.type = 'highpass';
        f.frequency.value = 7000;
        src.connect(f).connect(g).connect(out);
        src.start(t);
      }
      this.nextTime += beat;
      this.step++;
    }
  }
}

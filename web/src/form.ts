// The calculator window: its controls by the form's names, the ten event
// handlers over the page layer's table (each runs its row there and applies
// the reply), and the window's keys: those of the page control, F10 for the
// menu, Enter for the shown page's default button.
import type { PageReply, TablorEngine } from '../wasm/tablor-engine.js';
import { Announce } from './announce.js';
import { AnswerBox } from './answerBox.js';
import { isModalOpen, ShowErrorBox, ShowInfoMessage } from './display.js';
import { EnterKey } from './enterKey.js';
import { TStringGrid } from './grid/stringGrid.js';
import { TUpDown } from './orderBox.js';
import { TPageControl } from './pageControl.js';
import { watchTips } from './tip.js';

function byId<T extends HTMLElement>(id: string): T {
  const element = document.getElementById(id);
  if (element === null) throw new Error(`the page has no control ${id}`);
  return element as T;
}

export class TForm1 {
  private readonly engine: TablorEngine;
  readonly PageControl1: TPageControl;
  readonly A1: TStringGrid;
  readonly A2: TStringGrid;
  readonly A3: TStringGrid;
  readonly O: TStringGrid;
  readonly M1: TStringGrid;
  readonly M2: TStringGrid;
  readonly BitBtn1 = byId<HTMLButtonElement>('BitBtn1');
  readonly BitBtn2 = byId<HTMLButtonElement>('BitBtn2');
  readonly BitBtn3 = byId<HTMLButtonElement>('BitBtn3');
  readonly BitBtn4 = byId<HTMLButtonElement>('BitBtn4');
  readonly BitBtn5 = byId<HTMLButtonElement>('BitBtn5');
  readonly Edit1: AnswerBox;
  readonly UpDown1: TUpDown;
  readonly UpDown2: TUpDown;
  readonly UpDown3: TUpDown;
  readonly N2 = byId<HTMLButtonElement>('N2');
  readonly RichEdit1 = byId<HTMLTextAreaElement>('RichEdit1');
  private readonly enterKey: EnterKey;

  constructor(engine: TablorEngine, helpText: string, statusText: string) {
    this.engine = engine;
    for (const [id, name] of Object.entries(engine.accessibleNames())) byId(id).setAttribute('aria-label', name);
    const grid = (id: string): TStringGrid => new TStringGrid(byId(id), engine);
    this.A1 = grid('A1');
    this.A2 = grid('A2');
    this.A3 = grid('A3');
    this.O = grid('O');
    this.M1 = grid('M1');
    this.M2 = grid('M2');
    for (const g of [this.O, this.M1, this.M2]) g.enterComputes = true;
    this.UpDown1 = new TUpDown(byId('Edit2'), byId('UpDown1'), () => this.dispatch(() => this.UpDown1Click()));
    this.UpDown2 = new TUpDown(byId('Edit3'), byId('UpDown2'), () => this.dispatch(() => this.UpDown2Click()));
    this.UpDown3 = new TUpDown(byId('Edit4'), byId('UpDown3'), () => this.dispatch(() => this.UpDown3Click()));
    this.Edit1 = new AnswerBox(byId('Edit1'), engine);
    watchTips();
    this.RichEdit1.value = helpText;
    byId('panel').textContent = statusText;
    this.bindButtons();
    this.PageControl1 = this.makePageControl();
    this.enterKey = new EnterKey(() => [null, this.BitBtn4, this.BitBtn5, null][this.PageControl1.pageIndex] ?? null);
    document.addEventListener('keydown', (e) => this.onWindowKey(e));
    this.FormCreate();
  }

  private bindButtons(): void {
    const click = (button: HTMLButtonElement, handler: () => Promise<void> | void): void => {
      button.addEventListener('click', () => this.dispatch(handler));
    };
    click(this.N2, () => this.N2Click());
    click(this.BitBtn1, () => this.BitBtn1Click());
    click(this.BitBtn2, () => this.BitBtn2Click());
    click(this.BitBtn3, () => this.BitBtn3Click());
    click(this.BitBtn4, () => this.BitBtn4Click());
    click(this.BitBtn5, () => this.BitBtn5Click());
  }

  // The pages' first controls take the focus a page change moves.
  private makePageControl(): TPageControl {
    const tabs = ['tab1', 'tab2', 'tab3', 'tab4'].map((id) => byId(id));
    const pages = ['TabSheet1', 'TabSheet2', 'TabSheet3', 'TabSheet4'].map((id) => byId(id));
    const first = [(): void => this.A1.focus(), (): void => this.O.focus(), (): void => this.M1.focus(), (): void => this.RichEdit1.focus()];
    return new TPageControl(byId('PageControl1'), tabs, pages, (index) => first[index]());
  }

  // One handler at a time, none while a box is open.
  private dispatch(handler: () => Promise<void> | void): void {
    if (isModalOpen()) return;
    void handler();
  }

  private onWindowKey(e: KeyboardEvent): void {
    if (isModalOpen()) return;
    if (this.PageControl1.onWindowKey(e)) return;
    if (e.key === 'F10' && !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey) {
      e.preventDefault();
      this.N2.focus();
      return;
    }
    this.enterKey.route(e, this.PageControl1.hasFocus());
  }

  // ---- the event handlers ----

  private grid(name: string): TStringGrid {
    const grids: Record<string, TStringGrid> = { A1: this.A1, A2: this.A2, A3: this.A3, O: this.O, M1: this.M1, M2: this.M2 };
    return grids[name];
  }

  // What the page layer reads: an order box's text or a grid's cell.
  private read(control: string, col: number, row: number): string {
    const orders: Record<string, TUpDown> = { Edit2: this.UpDown1, Edit3: this.UpDown2, Edit4: this.UpDown3 };
    if (orders[control] !== undefined) return orders[control].text;
    return this.grid(control)?.cell(col, row) ?? '';
  }

  private async apply(reply: PageReply): Promise<void> {
    if (reply.info !== '') await ShowInfoMessage(reply.info);
    for (const size of reply.resized) {
      this.grid(size.grid).setColCount(size.order);
      this.grid(size.grid).setRowCount(size.order);
    }
    for (const w of reply.writes) this.grid(w.grid).setCell(w.col, w.row, w.text);
    if (reply.answer !== '') this.Edit1.text = reply.answer;
    if (reply.error !== '') await ShowErrorBox(reply.error);
    else Announce(reply.announce);
  }

  private runPage(handler: string): Promise<void> {
    return this.apply(this.engine.run(handler, (control, col, row) => this.read(control, col, row)));
  }

  N2Click(): void { window.close(); }

  BitBtn1Click(): Promise<void> { return this.runPage('BitBtn1Click'); }
  BitBtn2Click(): Promise<void> { return this.runPage('BitBtn2Click'); }
  BitBtn3Click(): Promise<void> { return this.runPage('BitBtn3Click'); }
  BitBtn4Click(): Promise<void> { return this.runPage('BitBtn4Click'); }
  BitBtn5Click(): Promise<void> { return this.runPage('BitBtn5Click'); }
  UpDown1Click(): Promise<void> { return this.runPage('UpDown1Click'); }
  UpDown2Click(): Promise<void> { return this.runPage('UpDown2Click'); }
  UpDown3Click(): Promise<void> { return this.runPage('UpDown3Click'); }

  FormCreate(): void { void this.apply(this.engine.startUp()); }
}

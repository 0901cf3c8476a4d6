<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ není platné číslo s plovoucí čárkou</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neplatná operace s plovoucí čárkou</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dělení nulou v plovoucí čárce</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Přetečení v plovoucí čárce</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 je bezplatný program, který vám ukáže, jak rychle se můžete opít.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Zadejte svou hmotnost:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Zadejte dobu pití:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hod.</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>opilost</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>výpadky paměti</translation>
    </message>
    <message>
        <source>death</source>
        <translation>smrt</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Nový test</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Zadejte obsah alkoholu v láhvi:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Zadejte, kolik se z této láhve vypilo:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>l</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Spočítat teď</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>&amp;Další láhev</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Informace</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Hladina alkoholu v krvi</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Zákaz vjezdu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Můžete řídit, jak dlouho chcete, bez jakýchkoli problémů. Ale pozor: ještě jedna sklenička a i vy budete mít v krvi příliš alkoholu. Už máte %1&#xa0;promile.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Na řízení auta už máte v krvi moc alkoholu. Ale na kole můžete pořád dojet do města a pít dál. Už máte %1&#xa0;promile.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Teď už jste v lihu: nechte auto i kolo stát a jděte domů pěšky, nebo ať vás odveze střízlivý kamarád. Máte %1&#xa0;promile.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hej, že to bylo tolik, vědět nemůžete, protože si už nepamatujete, co se dělo. Muselo to být pořádné okno. Máte %1&#xa0;promile.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hej, nehrajte si s tímhle měřičem alkoholu. Po takové dávce by s vámi už měl být konec (všimněte si toho „měl by“). Máte %1&#xa0;promile.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Myslím, že pijete pravidelně a máte to natrénované. Víte, že takhle se opíjet není zdravé, tak si dejte pár dní pauzu, než zase něco vypijete. Máte %1&#xa0;promile.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Opakovat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Vše</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>%1 promile</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>%1. láhev</translation>
    </message>
</context>
</TS>
